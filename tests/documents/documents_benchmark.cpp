// Prints how long the document model takes:
//   documents_benchmark [invoices]      (default 200)
// A 50-item invoice saved (one unit: items, counter, header row) and reloaded, beside the
// same 50 item rows and header row inserted raw in one transaction, with the ratio; and
// 500 items recalculated after a rate change. It works on a copy of the template database
// in a temporary folder with the embedded engine. Nothing here passes or fails.

#include "BenchmarkItems.h"
#include "BenchmarkProgram.h"

#include "documents/bill/Bill.h"
#include "documents/header/DocumentHeader.h"
#include "documents/items/ADocumentItems.h"
#include "documents/items/IItem.h"
#include "documents/parts/Signature.h"
#include "platform/firebird/Statement.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>


int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int invoices = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200;

  BenchmarkProgram program;
  TFormDatabase module;
  if (!program.connect(module)) {
    std::fprintf(stderr, "documents_benchmark: the database cannot be opened\n");
    return 1;
  }
  addBenchmarkParties(module);

  auto* seller = new Vendor();
  seller->load(QStringLiteral("S"), false);
  auto* buyer = new Purchaser();
  buyer->load(QStringLiteral("K"), false);
  auto* header = new DocumentHeader();
  auto* remarks = new signature();
  IDocumentItems* items = benchmarkItems(50);
  QElapsedTimer timer;

  // Raw floor: the same 50 item rows and a header row, one prepared insert each, one commit.
  qint64 raw = 0;
  {
    platform::Statement rows(module.MainDatabase);
    rows.prepare(QStringLiteral("INSERT INTO WYST_POZYCJE (NR_LUMENO, LP, NAZWA, ILOSC, VAT, JM, NETTO, NETTO_JEDN, "
                                "KWOTAVAT, BRUTTO, PKWIU, KLASA, RABATPR, OPIS, WYDANO) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    platform::Statement head(module.MainDatabase);
    head.prepare(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, RODZAJ, DATA_WYST, NETTO, "
                                "WARTOSCVAT, BRUTTO, POZOSTALO) VALUES (?,?,?,0,CURRENT_DATE,?,?,?,?)"));
    timer.start();
    for (int n = 0; n < invoices; ++n) {
      const QString number = QStringLiteral("R/%1").arg(n);
      for (IItem* i = items->first(); i; i = items->next())
        rows.execute({number, i->getLp(), i->getNazwa(), i->getIlosc(), i->getVat(), i->getJm(), i->getNetto(),
                      i->getNettoJedn(), i->getKwotaVat(), i->getBrutto(), QString(), QString(), 0.0, QString(), 0});
      head.execute({number, QStringLiteral("S"), QStringLiteral("K"), items->getNet(false), items->getVat(false),
                    items->getGross(false), items->getGross(false)});
      DataAccessI::commitDatabase(0);
    }
    raw = timer.nsecsElapsed();
  }
  printFigure("50 item rows and header inserted raw, one commit", invoices, raw);

  timer.start();
  int saved = 0;
  for (int n = 0; n < invoices; ++n) {
    Bill bill(nullptr, QStringLiteral("F/%1").arg(n), items, seller, buyer, remarks, header, nullptr);
    saved += bill.save(false) ? 1 : 0;
  }
  const qint64 save = timer.nsecsElapsed();
  printFigure("50-item invoice saved (one unit of work)", invoices, save);
  if (saved != invoices) std::printf("  (%d of %d saved)\n", saved, invoices);

  timer.start();
  for (int n = 0; n < invoices; ++n) {
    Bill bill(nullptr);
    bill.load(QStringLiteral("F/%1").arg(n), false);
  }
  const qint64 load = timer.nsecsElapsed();
  printFigure("50-item invoice reloaded", invoices, load);
  std::printf("%-58s %8.2f\n", "save / raw insert", double(save) / double(raw));
  std::printf("%-58s %8.2f\n", "(save + reload) / raw insert", double(save + load) / double(raw));

  // 500 items recalculated after a rate change.
  IDocumentItems* many = benchmarkItems(500);
  const int passes = 100;
  timer.start();
  for (int p = 0; p < passes; ++p) {
    many->getCurrency().setRate(4.0 + p * 0.01);
    many->recalculate(true);
    many->sumVatRates(false);
  }
  printFigure("500 items recalculated and summed after a rate change", passes, timer.nsecsElapsed());

  many->release();
  items->release();
  remarks->release();
  header->release();
  buyer->release();
  seller->release();
  return 0;
}
