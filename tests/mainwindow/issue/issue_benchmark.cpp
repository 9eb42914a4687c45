// Prints how long the issue tab takes with 200 items:
//   issue_benchmark [rounds]      (default 20)
// Beside the raw floor, the item list's own recalculation of the 200 working items, and with
// the ratio to it: the item confirmation, a switch of the layout between two kinds, a change
// of the kind in its box (layout, number and confirmation) and "Nowy" on a tab holding the
// 200 items. It works on a copy of the template database in a temporary folder with the
// embedded engine. Nothing here passes or fails.

#include "BenchmarkProgram.h"
#include "IssueBenchmark.h"

#include "mainwindow/issue/IIssueTab.h"

#include <QApplication>

#include <cstdio>

namespace {

constexpr int kItems = 200;

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20;

  BenchmarkProgram program;
  TFormDatabase module;
  if (!program.connect(module)) {
    std::fprintf(stderr, "issue_benchmark: the database cannot be opened\n");
    return 1;
  }
  addBenchmarkParties(module);
  BenchmarkWindow started(program);
  TFormMain& window = started.window;
  IIssueTab& tab = *window.model().issueTab;
  IDocumentItems& items = *window.model().wystawItems;
  fillIssueItems(items, kItems);
  std::printf("issue tab with %d working items, %d rounds\n", items.getCount(), rounds);

  // The list recalculates with the item change events off, as every batch change does.
  const qint64 floor = timedRounds(rounds, nullptr, [&](int) {
    items.setChangeEventsEnabled(false);
    items.recalculate(false);
    items.setChangeEventsEnabled(true);
  });
  printFigure("floor: the item list recalculates its 200 items", rounds, floor);
  printRatio("items confirmed (btnPotwierdzPoz)", rounds, timedRounds(rounds, nullptr, [&](int) { tab.btnPotwierdzPozClick(); }),
             floor);
  int round = 0;
  printRatio("layout switched between an invoice and an advance invoice", rounds,
             timedRounds(rounds, nullptr,
                   [&](int) {
                     items.getDocumentType().kind = (++round % 2) ? 6 : 0;
                     tab.setWystawLayout();
                   }),
             floor);
  printRatio("kind chosen in its box (layout, number, confirmation)", rounds,
             timedRounds(rounds, nullptr,
                   [&](int) { tab.setWystawRodzaj((++round % 2) ? QStringLiteral("faktura zaliczkowa") : QStringLiteral("faktura")); }),
             floor);
  printRatio("\"Nowy\" on a tab holding the 200 items", rounds,
             timedRounds(rounds, [&](int) { fillIssueItems(items, kItems); }, [&](int) { tab.btnNowaClick(); }), floor);
  window.close();
  return 0;
}
