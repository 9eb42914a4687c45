// Prints how long the issue tab takes with 200 items:
//   issue_benchmark [rounds]      (default 20)
// Beside the raw floor, the item list's own recalculation of the 200 working items, and with
// the ratio to it: the item confirmation, a switch of the layout between two kinds, a change
// of the kind in its box (layout, number and confirmation) and "Nowy" on a tab holding the
// 200 items. It works on a copy of the template database in a temporary folder with the
// embedded engine. Nothing here passes or fails.

#include "BenchmarkProgram.h"
#include "IssueBenchmark.h"

#include "core/print/LocalPrinters.h"
#include "core/print/PrintSettings.h"
#include "core/settings/Settings.h"
#include "mainwindow/TFormMain.h"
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
  LocalPrinters::setSource([] { return QStringList{QStringLiteral("Biuro")}; });
  ReleasePtr<ISettings> settings = newSettings(program.configuration->getSettingsFile());
  LumenoPrintSettings print;
  TFormMain window;
  window.init(program.configuration.get(), nullptr, settings.get(), &getLogging(), nullptr, program.ini.get(), nullptr,
              &print, nullptr);
  window.initializeProgram();
  IIssueTab& tab = *window.model().issueTab;
  IDocumentItems& items = *window.model().wystawItems;
  fillWorkingItems(items, kItems);
  std::printf("issue tab with %d working items, %d rounds\n", items.getCount(), rounds);

  // The list recalculates with the item change events off, as every batch change does.
  const qint64 floor = timed(rounds, nullptr, [&] {
    items.setChangeEventsEnabled(false);
    items.recalculate(false);
    items.setChangeEventsEnabled(true);
  });
  printFigure("floor: the item list recalculates its 200 items", rounds, floor);
  printRatio("items confirmed (btnPotwierdzPoz)", rounds, timed(rounds, nullptr, [&] { tab.btnPotwierdzPozClick(); }),
             floor);
  int round = 0;
  printRatio("layout switched between an invoice and an advance invoice", rounds,
             timed(rounds, nullptr,
                   [&] {
                     items.getDocumentType().kind = (++round % 2) ? 6 : 0;
                     tab.setWystawLayout();
                   }),
             floor);
  printRatio("kind chosen in its box (layout, number, confirmation)", rounds,
             timed(rounds, nullptr,
                   [&] { tab.setWystawRodzaj((++round % 2) ? QStringLiteral("faktura zaliczkowa") : QStringLiteral("faktura")); }),
             floor);
  printRatio("\"Nowy\" on a tab holding the 200 items", rounds,
             timed(rounds, [&] { fillWorkingItems(items, kItems); }, [&] { tab.btnNowaClick(); }), floor);
  window.close();
  return 0;
}
