// Prints how long corrections take:
//   corrections_benchmark [corrections]      (default 100)
// A 50-item correction saved as one unit (stock difference, counter, item rows, header row)
// beside the same 50 item rows and header row inserted raw in one transaction, with the
// ratio; and each correction template written to a PDF file with 20 items before and
// after. It works on a copy of the template database in a temporary folder with the
// embedded engine. Nothing here passes or fails.

#include "BenchmarkProgram.h"

#include "documents/corrections/BillCorrection.h"
#include "documents/corrections/InvoiceCorrection.h"
#include "documents/corrections/InvoiceEUCorrection.h"
#include "documents/corrections/InvoiceRRCorrection.h"
#include "documents/corrections/fakturaRKorygLegacy.h"
#include "documents/header/DocumentHeader.h"
#include "documents/items/ADocumentItems.h"
#include "documents/items/IItem.h"
#include "documents/parts/Signature.h"
#include "documents/reportform/TFormReports.h"
#include "platform/firebird/Statement.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

// Times three kinds of work with one timer, restarted before each: raw inserts, saved corrections
// and PDF printouts. The item lists, header, seller, buyer and remarks are built once, shared by
// all the corrections and released at the very end, so building them is not measured. The raw pass
// gives the floor by which the saving time is divided. Every result is printed as the mean per run
// in microseconds: 20 runs taking 50 000 000 ns print as 2500.0 us.
void print(const char* what, int times, qint64 ns) {
  std::printf("%-58s %8d x %10.1f us\n", what, times, double(ns) / 1e3 / times);
}

// A correction's list of n items at two rates; the after list lowers every price by a tenth.
IDocumentItems* itemsOf(int n, int correctionKind, double factor) {
  // The caller owns the returned list and has to release it, as main does at its end.
  IDocumentItems* items = newDocumentItems();
  items->getDocumentType().correction = correctionKind;
  for (int i = 0; i < n; ++i) {
    IItem* item = items->createItem();
    item->setNazwa(QStringLiteral("Część zamienna numer %1").arg(i));
    item->setIlosc(1 + i % 4);
    // Prices differ from item to item: items 0 and 1 cost 10.00 and 10.37 with factor 1.0, and
    // 9.00 and 9.333 with factor 0.9.
    item->setNettoJedn((10.0 + i * 0.37) * factor);
    // Every third item, starting with item 0, gets the 8 % rate: of 20 items 7 are at 8 % and 13
    // at 23 %.
    item->setVat(i % 3 ? QStringLiteral("23") : QStringLiteral("8"));
    item->setJm(QStringLiteral("szt."));
    // The cast is unchecked, so newDocumentItems has to return a list derived from ADocumentItems.
    static_cast<ADocumentItems*>(items)->addItem(item);
  }
  // The rates are summed after the last item is added, so that the sums cover the whole list.
  items->sumVatRates(false);
  return items;
}

}  // namespace

int main(int argc, char** argv) {
  // Qt picks its platform plugin while QApplication is constructed, so this has to be set first;
  // the offscreen plugin needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The argument sets the number of raw and saved corrections; the printouts have their own fixed
  // number of runs.
  const int corrections = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100;

  BenchmarkProgram program;
  TFormDatabase module;
  if (!program.connect(module)) {
    std::fprintf(stderr, "corrections_benchmark: the database cannot be opened\n");
    return 1;
  }
  // The rows the corrections refer to: a numbering, a seller using it, a buyer, and the document
  // F/1 in both the sales and the purchase table.
  module.MainDatabase.execute(QStringLiteral("INSERT INTO NUMERACJE (ID_NUMERACJI, FORMAT, NOWY_MIESIAC) VALUES ('N', '#N/#MM/#YYYY', 1)"));
  module.MainDatabase.execute(QStringLiteral("INSERT INTO SPRZEDAWCY (IDENT, ID_NUMERACJI, FIRMA, WIDOCZNY, USUNIETY) VALUES ('S', 'N', 'Serwis', 1, 0)"));
  module.MainDatabase.execute(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, WIDOCZNY, USUNIETY) VALUES ('K', 'Klient', 1, 0)"));
  module.MainDatabase.execute(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST) VALUES ('F/1', 'S', 'K', CURRENT_DATE)"));
  module.MainDatabase.execute(QStringLiteral("INSERT INTO ZAKUPOWE (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST) VALUES ('F/1', 'S', 'K', CURRENT_DATE)"));
  // Committed here, so that the first timed commit does not carry the setup rows as well.
  DataAccessI::commitDatabase(0);

  auto* seller = new Vendor();
  seller->load(QStringLiteral("S"), false);
  auto* buyer = new Purchaser();
  buyer->load(QStringLiteral("K"), false);
  auto* header = new DocumentHeader();
  auto* remarks = new signature();
  IDocumentItems* before = itemsOf(50, 1, 1.0);
  IDocumentItems* after = itemsOf(50, 1, 0.9);
  QElapsedTimer timer;

  // Raw floor: the same 50 item rows and a header row, one prepared insert each, one commit.
  qint64 raw = 0;
  {
    // Both statements are prepared before the timer starts, so the floor holds executing and
    // committing but no preparing.
    platform::Statement rows(module.MainDatabase);
    rows.prepare(QStringLiteral("INSERT INTO WYST_POZYCJE_KORYG (NR_F_KORYG, LP, NAZWA, ILOSC, VAT, JM, NETTO, "
                                "NETTO_JEDN, KWOTAVAT, BRUTTO, PKWIU, KLASA, OPIS) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    platform::Statement head(module.MainDatabase);
    head.prepare(QStringLiteral("INSERT INTO LUMENO_KORYG (NR_F_KORYG, NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, "
                                "DATA_WYST, NETTO, WARTOSCVAT, BRUTTO, RODZAJ_KOR) VALUES (?,'F/1','S','K',CURRENT_DATE,?,?,?,'F')"));
    timer.start();
    for (int n = 0; n < corrections; ++n) {
      // The R/ prefix keeps these numbers apart from the K/ numbers saved further down in the same
      // database.
      const QString number = QStringLiteral("R/%1/KOR").arg(n);
      // The list itself keeps the position of this walk, so nothing else may step through the same
      // list inside the loop.
      for (IItem* i = after->first(); i; i = after->next())
        rows.execute({number, i->getLp(), i->getNazwa(), i->getIlosc(), i->getVat(), i->getJm(), i->getNetto(),
                      i->getNettoJedn(), i->getKwotaVat(), i->getBrutto(), QString(), QString(), QString()});
      // The header stores after minus before, so a price cut gives negative amounts: 1000.00
      // lowered to 900.00 is stored as -100.00.
      head.execute({number, after->getNet(false) - before->getNet(false), after->getVat(false) - before->getVat(false),
                    after->getGross(false) - before->getGross(false)});
      // The commit stands inside the loop, one for each correction, to match a correction saved as
      // its own unit of work.
      DataAccessI::commitDatabase(0);
    }
    raw = timer.nsecsElapsed();
  }
  print("50 item rows and header inserted raw, one commit", corrections, raw);

  timer.start();
  // A failed save does not stop the run: its time still counts, and the shortfall is printed below
  // the result.
  int saved = 0;
  for (int n = 0; n < corrections; ++n) {
    // Constructing the document is part of the measured time. It is given no print settings, as it
    // is saved and not printed.
    InvoiceCorrection doc(nullptr, QStringLiteral("K/%1/KOR").arg(n), QStringLiteral("F/1"), after, before, header,
                          seller, buyer, nullptr, remarks, QStringLiteral("Rabat"));
    saved += doc.save(false) ? 1 : 0;
  }
  const qint64 save = timer.nsecsElapsed();
  print("50-item correction saved (one unit of work)", corrections, save);
  if (saved != corrections) std::printf("  (%d of %d saved)\n", saved, corrections);
  // Both totals cover the same number of corrections, so they divide directly: 300 ms saved
  // against 200 ms raw prints 1.50.
  std::printf("%-58s %8.2f\n", "save / raw insert", double(save) / double(raw));

  // Each template to a PDF file, 20 items before and after.
  QTemporaryDir folder;
  LumenoPrintSettings options;
  options.setAutoPdf(true);
  // QTemporaryDir gives its path without a closing slash, so one is added. The folder and the PDF
  // files in it are deleted when main returns.
  options.setPdfFolder(folder.path() + QLatin1Char('/'));
  TFormReports form;
  form.init(&options, nullptr);
  IDocumentItems* before20 = itemsOf(20, 1, 1.0);
  IDocumentItems* after20 = itemsOf(20, 1, 0.9);
  // The new RR class gets lists of kind 3, while the older one below is given the kind 1 lists of
  // the other printouts.
  IDocumentItems* rrBefore = itemsOf(20, 3, 1.0);
  IDocumentItems* rrAfter = itemsOf(20, 3, 0.9);
  const int runs = 20;
  const struct {
    const char* name;
    // A factory and not a finished document, so that each run prints a fresh one. The lambdas
    // capture main's locals by reference and must not outlive them.
    std::function<std::unique_ptr<ICorrectionDocument>()> make;
  } printouts[] = {
      {"invoice correction (FrxInvoiceCorrection) to PDF",
       [&] { return std::make_unique<InvoiceCorrection>(&options, "P/1", "F/1", after20, before20, header, seller, buyer, nullptr, remarks, "Rabat"); }},
      {"bill correction (FrxBillCorrection) to PDF",
       [&] { return std::make_unique<BillCorrection>(&options, "P/1", "F/1", after20, before20, header, seller, buyer, nullptr, remarks, "Rabat"); }},
      {"EU correction (FrxInvoiceEUCorrection) to PDF",
       [&] { return std::make_unique<InvoiceEUCorrection>(&options, "P/1", "F/1", after20, before20, header, seller, buyer, nullptr, remarks, "Rabat"); }},
      {"RR correction (FrxInvoiceRRCorrection, new) to PDF",
       [&] { return std::make_unique<InvoiceRRCorrection>(&options, "P/1", "F/1", rrAfter, rrBefore, header, seller, buyer, nullptr, remarks, "Rabat"); }},
      {"RR correction (FrxInvoiceRRCorrection, older) to PDF",
       [&] { return std::make_unique<fakturaRKorygLegacy>(&options, "P/1", "F/1", after20, before20, header, seller, buyer, nullptr, remarks, "Rabat"); }},
  };
  for (const auto& p : printouts) {
    timer.start();
    int written = 0;
    // The temporary document lives until the end of this statement, so building and destroying it
    // are timed together with the printing.
    for (int n = 0; n < runs; ++n) written += p.make()->prepare(OutputMode::Pdf).first ? 1 : 0;
    print(p.name, runs, timer.nsecsElapsed());
    if (written != runs) std::printf("  (%d of %d written)\n", written, runs);
  }

  // Released after the last correction is gone, since all of them were handed these same objects
  // as plain pointers.
  for (IDocumentItems* list : {before, after, before20, after20, rrBefore, rrAfter}) list->release();
  remarks->release();
  header->release();
  buyer->release();
  seller->release();
  return 0;
}
