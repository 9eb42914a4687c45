// Prints how long the purchase-table documents and the two new printouts take:
//   purchase_benchmark [documents]      (default 100)
// A 50-item purchase invoice saved as a new document (one unit: row, items, stock,
// counter), beside the same 50 item rows and header row inserted raw in one transaction,
// with the ratio; then a one-page and a 60-item VAT RR invoice and a receipt from template
// to PDF file (the best of several runs). It works on a copy of the template database in a
// temporary folder with the embedded engine. Nothing here passes or fails.

#include "BenchmarkProgram.h"

#include "core/print/PrintSettings.h"
#include "documents/header/DocumentHeader.h"
#include "documents/items/ADocumentItems.h"
#include "documents/items/IItem.h"
#include "documents/parts/Signature.h"
#include "documents/purchase/InvoiceRR.h"
#include "documents/purchase/PurchaseInvoice.h"
#include "documents/receipt/Paragon.h"
#include "documents/reportform/TFormReports.h"
#include "platform/firebird/Statement.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

void print(const char* what, int times, qint64 ns) {
  std::printf("%-58s %8d x %10.1f us\n", what, times, double(ns) / 1e3 / times);
}

// A list of n items of the kind at the flat-rate refund, as the issue tab makes them.
IDocumentItems* itemsOf(int n, int kind) {
  IDocumentItems* items = newDocumentItems();
  items->getDocumentType().kind = kind;
  for (int i = 0; i < n; ++i) {
    IItem* item = items->createItem();
    item->setNazwa(QStringLiteral("Pszenica ozima konsumpcyjna, partia %1").arg(i));
    item->setIlosc(100 + i);
    item->setNettoJedn(0.85 + i * 0.01);
    item->setVat(QStringLiteral("7"));
    item->setJm(QStringLiteral("kg"));
    item->setKlasa(QStringLiteral("I"));
    static_cast<ADocumentItems*>(items)->addItem(item);
  }
  items->recalculate(true);
  items->sumVatRates(false);
  items->setRemaining(items->getGross(false));
  return items;
}

// The best of the runs of one printout to PDF, in microseconds.
double bestPdf(int runs, const std::function<bool()>& printout) {
  qint64 best = -1;
  QElapsedTimer timer;
  for (int r = 0; r < runs; ++r) {
    timer.start();
    const bool written = printout();
    const qint64 ns = timer.nsecsElapsed();
    if (!written) return -1;
    if (best < 0 || ns < best) best = ns;
  }
  return double(best) / 1e3;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int documents = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100;

  BenchmarkProgram program;
  TFormDatabase module;
  if (!program.connect(module)) {
    std::fprintf(stderr, "purchase_benchmark: the database cannot be opened\n");
    return 1;
  }
  module.MainDatabase.execute(QStringLiteral("INSERT INTO NUMERACJE (ID_NUMERACJI, FORMAT, NOWY_MIESIAC) VALUES ('N', '#N/#MM/#YYYY', 1)"));
  module.MainDatabase.execute(QStringLiteral("INSERT INTO SPRZEDAWCY (IDENT, ID_NUMERACJI, FIRMA, MIEJSCOWOSC, WIDOCZNY, USUNIETY) "
                                             "VALUES ('S', 'N', 'Skup Zbóż „Kłos” Sp. z o.o.', 'Żywiec', 1, 0)"));
  module.MainDatabase.execute(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, MIEJSCOWOSC, WIDOCZNY, USUNIETY) "
                                             "VALUES ('K', 'Gospodarstwo Rolne Józef Wiśniewski', 'Łękawica', 1, 0)"));
  DataAccessI::commitDatabase(0);

  auto* seller = new Vendor();
  seller->load(QStringLiteral("S"), false);
  auto* buyer = new Purchaser();
  buyer->load(QStringLiteral("K"), false);
  auto* header = new DocumentHeader();
  auto* remarks = new signature();
  IDocumentItems* items = itemsOf(50, 11);
  QElapsedTimer timer;

  // Raw floor: the same 50 item rows and a header row, one prepared insert each, one commit.
  qint64 raw = 0;
  {
    platform::Statement rows(module.MainDatabase);
    rows.prepare(QStringLiteral("INSERT INTO POZYCJE_ZAK (NR_LUMENO, LP, NAZWA, ILOSC, VAT, JM, NETTO, NETTO_JEDN, "
                                "KWOTAVAT, BRUTTO, PKWIU, KLASA, RABATPR) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    platform::Statement head(module.MainDatabase);
    head.prepare(QStringLiteral("INSERT INTO ZAKUPOWE (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, RODZAJ, DATA_WYST, NETTO, "
                                "WARTOSCVAT, BRUTTO, POZOSTALO) VALUES (?,?,?,11,CURRENT_DATE,?,?,?,?)"));
    timer.start();
    for (int n = 0; n < documents; ++n) {
      const QString number = QStringLiteral("R/%1").arg(n);
      for (IItem* i = items->first(); i; i = items->next())
        rows.execute({number, i->getLp(), i->getNazwa(), i->getIlosc(), i->getVat(), i->getJm(), i->getNetto(),
                      i->getNettoJedn(), i->getKwotaVat(), i->getBrutto(), QString(), i->getKlasa(), 0.0});
      head.execute({number, QStringLiteral("S"), QStringLiteral("K"), items->getNet(false), items->getVat(false),
                    items->getGross(false), items->getGross(false)});
      DataAccessI::commitDatabase(0);
    }
    raw = timer.nsecsElapsed();
  }
  print("50 item rows and header inserted raw, one commit", documents, raw);

  timer.start();
  int saved = 0;
  for (int n = 0; n < documents; ++n) {
    PurchaseInvoice invoice(nullptr, QStringLiteral("FZ/%1").arg(n), items, seller, buyer, header);
    saved += invoice.save(false) ? 1 : 0;
  }
  const qint64 save = timer.nsecsElapsed();
  print("50-item purchase invoice saved (one unit of work)", documents, save);
  if (saved != documents) std::printf("  (%d of %d saved)\n", saved, documents);
  std::printf("%-58s %8.2f\n", "save / raw insert", double(save) / double(raw));

  timer.start();
  for (int n = 0; n < documents; ++n) {
    InvoiceRR loaded(nullptr);
    loaded.load(QStringLiteral("FZ/%1").arg(n), false);
  }
  print("50-item purchase invoice reloaded (InvoiceRR::load)", documents, timer.nsecsElapsed());

  // The printouts, written as PDF files for mail into the data folder.
  LumenoPrintSettings options;
  TFormReports form;
  form.init(&options, program.configuration.get());
  const int runs = 10;
  IDocumentItems* onePage = itemsOf(8, 33);
  IDocumentItems* long60 = itemsOf(60, 33);
  InvoiceRR shortRR(&options, QStringLiteral("RR/1/2017"), onePage, seller, buyer, remarks, header, nullptr);
  InvoiceRR longRR(&options, QStringLiteral("RR/2/2017"), long60, seller, buyer, remarks, header, nullptr);
  IDocumentItems* receiptItems = itemsOf(8, 7);
  paragon receipt(&options, QStringLiteral("P/1/2017"), receiptItems, seller, buyer, remarks, header, nullptr);
  const auto pdf = [](IBasicReport& printout) {
    return [&printout] { return printout.prepare(OutputMode::PdfForMail).first; };
  };
  std::printf("%-58s %8d x %10.1f us\n", "FrxInvoiceRR, 8 items (one page) to PDF, best", runs, bestPdf(runs, pdf(shortRR)));
  std::printf("%-58s %8d x %10.1f us\n", "FrxInvoiceRR, 60 items (three pages) to PDF, best", runs, bestPdf(runs, pdf(longRR)));
  std::printf("%-58s %8d x %10.1f us\n", "Paragon, 8 items (one page) to PDF, best", runs, bestPdf(runs, pdf(receipt)));

  receiptItems->release();
  long60->release();
  onePage->release();
  items->release();
  remarks->release();
  header->release();
  buyer->release();
  seller->release();
  return 0;
}
