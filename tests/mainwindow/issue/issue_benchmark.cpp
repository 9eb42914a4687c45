// Prints how long the issue tab takes with 200 items:
//   issue_benchmark [rounds]      (default 20)
// Beside the raw floor, the item list's own recalculation of the 200 working items, and with
// the ratio to it: the item confirmation, a switch of the layout between two kinds, a change
// of the kind in its box (layout, number and confirmation) and "Nowy" on a tab holding the
// 200 items. It works on a copy of the template database in a temporary folder with the
// embedded engine. Nothing here passes or fails.

#include "BenchmarkItems.h"
#include "BenchmarkProgram.h"

#include "core/print/LocalPrinters.h"
#include "core/print/PrintSettings.h"
#include "core/settings/Settings.h"
#include "mainwindow/TFormMain.h"
#include "mainwindow/issue/IIssueTab.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <functional>

namespace {

constexpr int kItems = 200;

// The 200 working items of the tab, as typed: one row each, posted.
void fillItems(IDocumentItems& items) {
  items.clear();
  for (int i = 0; i < kItems; ++i) {
    items.addEmptyItem();
    IItem* item = items.current();
    item->edit();
    item->setNazwa(QStringLiteral("Część zamienna numer %1").arg(i));
    item->setIlosc(1 + i % 4);
    item->setNettoJedn(10.0 + i * 0.37);
    item->setVat(i % 3 ? QStringLiteral("23") : QStringLiteral("8"));
    item->setJm(QStringLiteral("szt."));
    item->post();
  }
  items.setChangeEventsEnabled(true);
}

qint64 timed(int rounds, const std::function<void()>& prepare, const std::function<void()>& work) {
  qint64 total = 0;
  QElapsedTimer timer;
  for (int round = 0; round < rounds; ++round) {
    if (prepare) prepare();
    timer.start();
    work();
    total += timer.nsecsElapsed();
  }
  return total;
}

void printRatio(const char* what, int rounds, qint64 ns, qint64 floor) {
  printFigure(what, rounds, ns);
  std::printf("%-58s %8.2f x the floor\n", "", double(ns) / double(floor));
}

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
  fillItems(items);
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
             timed(rounds, [&] { fillItems(items); }, [&] { tab.btnNowaClick(); }), floor);
  window.close();
  return 0;
}
