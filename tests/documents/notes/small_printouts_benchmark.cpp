// Prints how long the correcting note, the payment demand and the warranty card take:
//   small_printouts_benchmark [rounds]      (default 20)
// A correcting note saved (row and counter in one unit), and each of the three printouts
// from its template to a PDF file for e-mail (a one-page document; the demand also with 60
// invoices). It works on a copy of the template database in a temporary folder with the
// embedded engine. Nothing here passes or fails.

#include "BenchmarkProgram.h"

#include "core/app/Weakmethods.h"

#include "documents/demand/PaymentDemand.h"
#include "documents/notes/CorrectingNote.h"
#include "documents/reportform/TFormReports.h"
#include "documents/warranty/Warranty.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <functional>

namespace {

// Runs four pieces of work one after another, each `rounds` times through one helper that prints
// the mean time and marks the line when some round reported failure. main seeds the database
// first, then lends the same options, seller and buyer to the pieces of work. The order matters
// once: the saving run leaves the note NK/0, which the next run loads again in each of its rounds.
// Notes, demands and cards are built inside the timed work, so building them is part of the
// figure.
void timed(const char* what, int rounds, const std::function<bool(int)>& work) {
  QElapsedTimer timer;
  timer.start();
  int done = 0;
  for (int n = 0; n < rounds; ++n) done += work(n) ? 1 : 0;
  // Nanoseconds become milliseconds and are then shared among the rounds: 50,000,000 ns over 20
  // rounds prints 2.50 ms. A failed round still counts in the mean.
  std::printf("%-58s %8d x %10.2f ms%s\n", what, rounds, double(timer.nsecsElapsed()) / 1e6 / rounds,
              done == rounds ? "" : "  (some failed)");
}

}  // namespace

int main(int argc, char** argv) {
  // Qt picks its platform plugin while QApplication is being built, so this must come first;
  // offscreen needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20;

  BenchmarkProgram program;
  TFormDatabase module;
  if (!program.connect(module)) {
    std::fprintf(stderr, "small_printouts_benchmark: the database cannot be opened\n");
    return 1;
  }
  module.MainDatabase.execute(QStringLiteral("INSERT INTO NUMERACJE (ID_NUMERACJI, FORMAT, NOWY_MIESIAC) VALUES ('N', '#N/#MM/#YYYY', 1)"));
  module.MainDatabase.execute(QStringLiteral("INSERT INTO SPRZEDAWCY (IDENT, ID_NUMERACJI, FIRMA, WIDOCZNY, USUNIETY) VALUES ('S', 'N', 'Serwis Żółw', 1, 0)"));
  module.MainDatabase.execute(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, WIDOCZNY, USUNIETY) VALUES ('K', 'Łódzka Spółdzielnia', 1, 0)"));
  module.MainDatabase.execute(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, RODZAJ, DATA_WYST) VALUES ('F/1', 'S', 'K', 0, CURRENT_DATE)"));
  DataAccessI::commitDatabase(0);
  platform::Dataset* wz = module.dataset(QStringLiteral("WZ"));
  if (!wz->isOpen()) wz->open();
  // Row i is dated i days after 1 January 2016 and has 100 × i left to pay, so the last one is
  // FV/60/2016 of 1 March with 6000.
  for (int i = 1; i <= 60; ++i) {
    wz->append();
    wz->setValue(QStringLiteral("NR_LUMENO"), QStringLiteral("FV/%1/2016").arg(i));
    wz->setValue(QStringLiteral("DATA_WYST"), QDate(2016, 1, 1).addDays(i));
    wz->setValue(QStringLiteral("POZOSTALO"), 100.0 * i);
    wz->setValue(QStringLiteral("KWOTA"), 1.5 * i);
    wz->post();
  }

  LumenoPrintSettings options;
  TFormReports form;
  // The form is initialised before the first prepare; the documents below are never handed it.
  form.init(&options, program.configuration.get());
  // Seller and buyer are counted objects: they are given back with release() at the end, after the
  // last round that uses them.
  auto* seller = new Vendor();
  seller->load(QStringLiteral("S"), false);
  auto* buyer = new Purchaser();
  buyer->load(QStringLiteral("K"), false);

  // The round number gives each note its own number, NK/0, NK/1 and so on, so no round saves over
  // another.
  timed("correcting note saved (row and counter, one unit)", rounds, [&](int n) {
    CorrectingNote note(&options, seller, buyer, QStringLiteral("NK/%1").arg(n), QStringLiteral("F/1"),
                        QStringLiteral("Piotrkowska 10"), QStringLiteral("Piotrkowska 100"), currentDate(),
                        currentDate(), CorrectingNote::SalesInvoice);
    return note.save();
  });
  timed("correcting note to PDF (1 page)", rounds, [&](int) {
    CorrectingNote note(&options);
    // A note that does not load is not prepared, and the round counts as failed.
    return note.load(QStringLiteral("NK/0"), false) && note.prepare(OutputMode::PdfForMail).first;
  });
  timed("payment demand to PDF (60 invoices, 2 pages)", rounds, [&](int) {
    PaymentDemand demand(&options, seller, buyer, true, false, QStringLiteral("Kraków"), QStringLiteral("185490,00"),
                         QStringLiteral("zł"), QStringLiteral("13"), PaymentDemand::Demand, QString(), currentDate());
    return demand.prepare(OutputMode::PdfForMail).first;
  });
  timed("warranty card to PDF (1 page)", rounds, [&](int n) {
    Warranty card(seller, QStringLiteral("FV/%1").arg(n), QStringLiteral("SN-1234"), QStringLiteral("Kraków"),
                  QStringLiteral("24 miesiące"), QStringLiteral("Laptop Lenovo ThinkPad T480"), currentDate(),
                  currentDate(), QStringLiteral("Gwarancja nie obejmuje baterii."));
    return card.prepare(OutputMode::PdfForMail).first;
  });

  buyer->release();
  seller->release();
  return 0;
}
