// Prints how long the advance invoice and the goods release take:
//   advance_benchmark [documents]      (default 100)
// A 50-item advance invoice and a 50-item release of their own saved (one unit each), the
// sum of earlier payments over a chain of 20 advance invoices, and each printout written to
// PDF. It works on a copy of the template database in a temporary folder with the embedded
// engine. Nothing here passes or fails.

#include "BenchmarkItems.h"
#include "BenchmarkProgram.h"

#include "documents/advance/FakturaZal.h"
#include "documents/header/DocumentHeader.h"
#include "documents/items/ADocumentItems.h"
#include "documents/items/IItem.h"
#include "documents/parts/AdvanceDocumentItems.h"
#include "documents/parts/Signature.h"
#include "documents/release/Wydanie.h"
#include "documents/reportform/TFormReports.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

// A list of n items of the document kind, with an advance of 500 paid.
IDocumentItems* itemsOf(int n, int kind) {
  IDocumentItems* items = benchmarkItems(n);
  items->getDocumentType().kind = kind;
  items->setPaid(500);
  items->setRemaining(items->getGross(false) - 500);
  return items;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int documents = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100;

  BenchmarkProgram program;
  TFormDatabase module;
  if (!program.connect(module)) {
    std::fprintf(stderr, "advance_benchmark: the database cannot be opened\n");
    return 1;
  }
  addBenchmarkParties(module);
  LumenoPrintSettings options;
  TFormReports form;
  form.init(&options, program.configuration.get());

  auto* seller = new Vendor();
  seller->load(QStringLiteral("S"), false);
  auto* buyer = new Purchaser();
  buyer->load(QStringLiteral("K"), false);
  auto* header = new DocumentHeader();
  auto* remarks = new signature();
  IDocumentItems* advanceItems = itemsOf(50, 6);
  auto* advance = new advanceDocumentItems(advanceItems, 0);
  IDocumentItems* releaseItems = itemsOf(50, 16);
  QElapsedTimer timer;

  timer.start();
  int saved = 0;
  for (int n = 0; n < documents; ++n) {
    fakturaZal doc(&options, QStringLiteral("FZ %1/2017").arg(n), advance, seller, buyer, remarks, header, nullptr,
                   QString());
    saved += doc.save(false) ? 1 : 0;
  }
  printFigure("50-item advance invoice saved (one unit of work)", documents, timer.nsecsElapsed());
  if (saved != documents) std::printf("  (%d of %d saved)\n", saved, documents);

  timer.start();
  saved = 0;
  for (int n = 0; n < documents; ++n) {
    wydanie doc(&options, QStringLiteral("WZ %1/2017").arg(n), wydanie::kDefaultHeaderText, 1, releaseItems, seller,
                buyer, remarks, header, true, QString());
    saved += doc.save(false) ? 1 : 0;
  }
  printFigure("50-item goods release saved (one unit of work)", documents, timer.nsecsElapsed());
  if (saved != documents) std::printf("  (%d of %d saved)\n", saved, documents);

  // A chain of 20: each invoice names the one before it.
  for (int n = 1; n < 20; ++n)
    module.MainDatabase.execute(QStringLiteral("UPDATE LUMENO_ZAL SET NR_POD = ? WHERE NR_F_ZAL = ?"),
                                {QStringLiteral("FZ %1/2017").arg(n - 1), QStringLiteral("FZ %1/2017").arg(n)});
  DataAccessI::commitDatabase(0);
  const int walks = 200;
  double sum = 0;
  timer.start();
  for (int n = 0; n < walks; ++n) sum = fakturaZal::sumEarlierPayments(QStringLiteral("FZ 19/2017"));
  printFigure("sum of earlier payments over a 20-link chain", walks, timer.nsecsElapsed());
  std::printf("  (sum %.2f)\n", sum);

  const int printouts = 20;
  {
    fakturaZal doc(&options, QStringLiteral("FZ 19/2017"), advance, seller, buyer, remarks, header, nullptr,
                   QStringLiteral("FZ 18/2017"));
    timer.start();
    int written = 0;
    for (int n = 0; n < printouts; ++n) written += doc.prepare(OutputMode::PdfForMail).first ? 1 : 0;
    printFigure("50-item advance invoice with 19 earlier advances to PDF", printouts, timer.nsecsElapsed());
    if (written != printouts) std::printf("  (%d of %d written)\n", written, printouts);
  }
  {
    wydanie doc(&options, QStringLiteral("WZ 1/2017"), wydanie::kDefaultHeaderText, 1, releaseItems, seller, buyer,
                remarks, header, true, QString());
    timer.start();
    int written = 0;
    for (int n = 0; n < printouts; ++n) written += doc.prepare(OutputMode::PdfForMail).first ? 1 : 0;
    printFigure("50-item goods release to PDF", printouts, timer.nsecsElapsed());
    if (written != printouts) std::printf("  (%d of %d written)\n", written, printouts);
  }

  releaseItems->release();
  advance->release();
  advanceItems->release();
  remarks->release();
  header->release();
  buyer->release();
  seller->release();
  return 0;
}
