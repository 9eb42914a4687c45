// Prints how long the service order takes:
//   order_benchmark [orders]      (default 100)
// A 50-item order saved new (one unit of work: old item rows removed, header row, items,
// counter) and saved again over itself, beside the same 50 item rows and header row
// inserted raw in one transaction, with the ratio; and the order's printout written to a
// PDF file, beside a bare QPdfWriter drawing the same lines, with the ratio. It works on a
// copy of the template database in a temporary folder with the embedded engine. Nothing
// here passes or fails.

#include "BenchmarkProgram.h"
#include "BenchmarkItems.h"

#include "core/print/PrintSettings.h"
#include "documents/header/DocumentHeader.h"
#include "documents/items/ADocumentItems.h"
#include "documents/items/IItem.h"
#include "documents/order/Zlecenie.h"
#include "documents/parts/Signature.h"
#include "documents/reportform/TFormReports.h"
#include "platform/firebird/Statement.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>

#include <cstdio>

namespace {

// The floor of a printout: one page of the same lines drawn by a bare PDF writer.
void barePdf(const QString& path, IDocumentItems& items) {
  QPdfWriter writer(path);
  writer.setPageSize(QPageSize(QPageSize::A4));
  QPainter painter(&writer);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSize(9);
  painter.setFont(font);
  int y = 400;
  painter.drawText(200, y, QStringLiteral("Zlecenie nr ZL/1/03/2017"));
  for (IItem* i = items.first(); i; i = items.next()) {
    y += 180;
    painter.drawText(200, y, QStringLiteral("%1  %2  %3  %4").arg(i->getLp()).arg(i->getNazwa()).arg(i->getIlosc()).arg(i->getBrutto(), 0, 'f', 2));
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int orders = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100;

  BenchmarkProgram program;
  TFormDatabase module;
  if (!program.connect(module)) {
    std::fprintf(stderr, "order_benchmark: the database cannot be opened\n");
    return 1;
  }
  addBenchmarkParties(module);

  auto* seller = new Vendor();
  seller->load(QStringLiteral("S"), false);
  auto* buyer = new Purchaser();
  buyer->load(QStringLiteral("K"), false);
  auto* header = new DocumentHeader(QStringLiteral("Kraków"), QStringLiteral("gotówka"), QStringLiteral("7 dni"),
                                    QDate::currentDate(), QDate::currentDate(), QDate::currentDate(), QString(),
                                    QString(), QString(), QString(), QString());
  auto* remarks = new signature();
  IDocumentItems* items = benchmarkItems(50);
  items->getDocumentType().kind = 13;
  QElapsedTimer timer;

  // Raw floor: the same 50 item rows and a header row, one prepared insert each, one commit.
  qint64 raw = 0;
  {
    platform::Statement rows(module.MainDatabase);
    rows.prepare(QStringLiteral("INSERT INTO POZYCJE_ZLECENIA (NR_LUMENO, LP, NAZWA, ILOSC, VAT, JM, NETTO, NETTO_JEDN, "
                                "KWOTAVAT, BRUTTO, PKWIU, KLASA, RABATPR, OPIS) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    platform::Statement head(module.MainDatabase);
    head.prepare(QStringLiteral("INSERT INTO ZLECENIA (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST, NETTO, "
                                "WARTOSCVAT, BRUTTO, POZOSTALO) VALUES (?,?,?,CURRENT_DATE,?,?,?,?)"));
    timer.start();
    for (int n = 0; n < orders; ++n) {
      const QString number = QStringLiteral("R/%1").arg(n);
      for (IItem* i = items->first(); i; i = items->next())
        rows.execute({number, i->getLp(), i->getNazwa(), i->getIlosc(), i->getVat(), i->getJm(), i->getNetto(),
                      i->getNettoJedn(), i->getKwotaVat(), i->getBrutto(), QString(), QString(), 0.0, QString()});
      head.execute({number, QStringLiteral("S"), QStringLiteral("K"), items->getNet(false), items->getVat(false),
                    items->getGross(false), items->getGross(false)});
      DataAccessI::commitDatabase(0);
    }
    raw = timer.nsecsElapsed();
  }
  printFigure("50 item rows and header inserted raw, one commit", orders, raw);

  const auto order = [&](const QString& number) {
    return std::make_unique<zlecenie>(nullptr, number, items, seller, buyer, nullptr, header, remarks,
                                      QStringLiteral("Uwagi dla klienta"), QStringLiteral("Notatka serwisu"),
                                      QStringLiteral("Zlecenie naprawy"));
  };
  timer.start();
  int saved = 0;
  for (int n = 0; n < orders; ++n) saved += order(QStringLiteral("ZL/%1").arg(n))->save(false) ? 1 : 0;
  const qint64 save = timer.nsecsElapsed();
  printFigure("50-item order saved new (one unit of work)", orders, save);
  if (saved != orders) std::printf("  (%d of %d saved)\n", saved, orders);

  timer.start();
  for (int n = 0; n < orders; ++n) order(QStringLiteral("ZL/%1").arg(n))->save(false);
  const qint64 replace = timer.nsecsElapsed();
  printFigure("50-item order saved over itself", orders, replace);
  std::printf("%-58s %8.2f\n", "new save / raw insert", double(save) / double(raw));
  std::printf("%-58s %8.2f\n", "replacing save / raw insert", double(replace) / double(raw));

  // The printout to a PDF file, beside a bare PDF writer.
  LumenoPrintSettings options;
  options.setProgramLine(QStringLiteral("Tocarra Zevra"));
  TFormReports form;
  form.init(&options, program.configuration.get());
  const int prints = std::max(1, orders / 5);
  auto printed = std::make_unique<zlecenie>(&options, QStringLiteral("ZL/1/03/2017"), items, seller, buyer, nullptr,
                                            header, remarks, QStringLiteral("Uwagi dla klienta"), QString(),
                                            QStringLiteral("Zlecenie naprawy"));
  timer.start();
  int written = 0;
  for (int n = 0; n < prints; ++n) written += printed->prepare(OutputMode::PdfForMail).first ? 1 : 0;
  const qint64 pdf = timer.nsecsElapsed();
  printFigure("50-item order written to a PDF file", prints, pdf);
  if (written != prints) std::printf("  (%d of %d written)\n", written, prints);

  const QString floorPath = program.configuration->getDataFolder() + QStringLiteral("floor.pdf");
  timer.start();
  for (int n = 0; n < prints; ++n) barePdf(floorPath, *items);
  const qint64 floor = timer.nsecsElapsed();
  printFigure("the same lines drawn by a bare QPdfWriter", prints, floor);
  std::printf("%-58s %8.2f\n", "order PDF / bare QPdfWriter", double(pdf) / double(floor));

  printed.reset();
  items->release();
  remarks->release();
  header->release();
  buyer->release();
  seller->release();
  return 0;
}
