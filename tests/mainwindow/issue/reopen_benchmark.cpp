// Prints how long reopening a stored sales invoice of 200 items into the issue tab takes:
//   reopen_benchmark [rounds]      (default 20)
// Beside the raw floor, the same 200 rows written into the emptied working item table from
// memory (no reading, no controls), and with the ratio to it: the reopening driven by an
// archive action and the reopening the user starts (which also brings the tab up). Both
// start from the archive page with the tab holding the previous round's 200 items, so they
// include the new document that empties them, the read of the stored rows and the one
// recalculation of the confirmation. It works on a copy of the template database in a temporary folder
// with the embedded engine. Nothing here passes or fails.

#include "BenchmarkProgram.h"
#include "IssueBenchmark.h"

#include "database/DataAccess.h"
#include "documents/items/ReportTables.h"
#include "mainwindow/issue/IIssueTab.h"
#include "platform/firebird/Dataset.h"

#include <QApplication>
#include <QTabWidget>

#include <cstdio>

namespace {

constexpr int kItems = 200;
const QString kNumber = QStringLiteral("FV 1/03/2017");

struct StoredItem {
  int lp;
  QString name;
  double quantity, net, unitNet, vat, gross;
};

QVector<StoredItem> storeInvoice(TFormDatabase& module) {
  module.MainDatabase.execute(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, RODZAJ, ID_SPRZEDAWCY, ID_KONTRAHENTA, "
                                             "DATA_WYST, DATA_PL, TERMIN_PL) VALUES (?, 0, 'S', 'K', '2017-03-10', "
                                             "'2017-03-24', '14 dni')"),
                              {kNumber});
  QVector<StoredItem> rows;
  for (int lp = 1; lp <= kItems; ++lp) {
    const double quantity = 1 + lp % 4;
    const double unitNet = 10.0 + lp * 0.37;
    const double net = quantity * unitNet;
    rows.push_back({lp, QStringLiteral("Część zamienna numer %1").arg(lp), quantity, net, unitNet, net * 0.23, net * 1.23});
    const StoredItem& r = rows.back();
    module.MainDatabase.execute(
        QStringLiteral("INSERT INTO WYST_POZYCJE (NR_LUMENO, LP, NAZWA, ILOSC, VAT, JM, NETTO, NETTO_JEDN, KWOTAVAT, "
                       "BRUTTO, PKWIU, KLASA, RABATPR, OPIS) VALUES (?, ?, ?, ?, '23', 'szt.', ?, ?, ?, ?, '', '', 0, '')"),
        {kNumber, r.lp, r.name, r.quantity, r.net, r.unitNet, r.vat, r.gross});
  }
  DataAccessI::commitDatabase(0);
  return rows;
}

// The floor: the rows written into the emptied working table, as the reopening must at least.
void writeRaw(IDocumentItems& items, const QVector<StoredItem>& rows) {
  platform::Dataset& working = *items.getDataSet();
  items.setChangeEventsEnabled(false);
  items.beginUpdate();
  emptyWorkingTable(working);
  if (!working.isOpen()) working.open();
  for (const StoredItem& r : rows) {
    working.append();
    working.setValue(QStringLiteral("LP"), r.lp);
    working.setValue(QStringLiteral("NAZWA"), r.name);
    working.setValue(QStringLiteral("ILOSC"), r.quantity);
    working.setValue(QStringLiteral("VAT"), QStringLiteral("23"));
    working.setValue(QStringLiteral("JM"), QStringLiteral("szt."));
    working.setValue(QStringLiteral("NETTO"), r.net);
    working.setValue(QStringLiteral("NETTO_JEDN"), r.unitNet);
    working.setValue(QStringLiteral("KWOTAVAT"), r.vat);
    working.setValue(QStringLiteral("BRUTTO"), r.gross);
    working.setValue(QStringLiteral("BRUTTO_JEDN"), r.gross / r.quantity);
    working.post();
  }
  items.endUpdate();
  items.setChangeEventsEnabled(true);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20;

  BenchmarkProgram program;
  TFormDatabase module;
  if (!program.connect(module)) {
    std::fprintf(stderr, "reopen_benchmark: the database cannot be opened\n");
    return 1;
  }
  addBenchmarkParties(module);
  const QVector<StoredItem> rows = storeInvoice(module);
  BenchmarkWindow started(program);
  TFormMain& window = started.window;
  IIssueTab& tab = *window.model().issueTab;
  IDocumentItems& items = *window.model().wystawItems;
  std::printf("reopening a sales invoice of %d items, %d rounds\n", kItems, rounds);

  const qint64 floor = timedRounds(rounds, nullptr, [&](int) { writeRaw(items, rows); });
  printFigure("floor: the 200 rows written into the working items", rounds, floor);
  // Documents are reopened from the archive page, which is shown before each round.
  auto* pages = window.findChild<QTabWidget*>(QStringLiteral("ZakladkaMain"));
  const auto showArchive = [pages](int) { pages->setCurrentIndex(1); };
  bool loaded = true;
  printRatio("reopened by an archive action (driven)", rounds,
             timedRounds(rounds, showArchive, [&](int) { loaded &= tab.reopenStoredDocument(0, kNumber, false); }),
             floor);
  printRatio("reopened by the user (\"Popraw dokument\")", rounds,
             timedRounds(rounds, showArchive, [&](int) { loaded &= tab.reopenStoredDocument(0, kNumber, true); }), floor);
  std::printf("%d working items after the last reopening%s\n", items.getCount(), loaded ? "" : " (a reopening failed)");
  window.close();
  return 0;
}
