#pragma once

// What the issue tab's benchmarks share: the working items as the user types them, a timer
// of rounds and the figure beside its floor.

#include "BenchmarkItems.h"
#include "BenchmarkProgram.h"

#include "core/print/LocalPrinters.h"
#include "core/print/PrintSettings.h"
#include "core/settings/Settings.h"
#include "mainwindow/TFormMain.h"

#include <QElapsedTimer>

#include <cstdio>
#include <functional>

// The working items of the tab, as typed: one row each, posted.
inline void fillIssueItems(IDocumentItems& items, int count) {
  items.clear();
  for (int i = 0; i < count; ++i) {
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

// The time of the work over the rounds; what prepares each round is not counted. Both get
// the round's number.
inline qint64 timedRounds(int rounds, const std::function<void(int)>& prepare, const std::function<void(int)>& work) {
  qint64 total = 0;
  QElapsedTimer timer;
  for (int round = 0; round < rounds; ++round) {
    if (prepare) prepare(round);
    timer.start();
    work(round);
    total += timer.nsecsElapsed();
  }
  return total;
}

inline void printRatio(const char* what, int rounds, qint64 ns, qint64 floor) {
  printFigure(what, rounds, ns);
  std::printf("%-58s %8.2f x the floor\n", "", double(ns) / double(floor));
}

// The main window of a benchmark over its program's data module, started, with one printer.
struct BenchmarkWindow {
  explicit BenchmarkWindow(BenchmarkProgram& program) : settings(newSettings(program.configuration->getSettingsFile())) {
    LocalPrinters::setSource([] { return QStringList{QStringLiteral("Biuro")}; });
    window.init(program.configuration.get(), nullptr, settings.get(), &getLogging(), nullptr, program.ini.get(),
                nullptr, &print, nullptr);
    window.initializeProgram();
  }

  ReleasePtr<ISettings> settings;
  LumenoPrintSettings print;
  TFormMain window;
};
