#pragma once

// What the issue tab's benchmarks share: the working items as typed, a timed loop and a
// figure beside its floor.

#include "BenchmarkItems.h"

#include "documents/items/IDocumentItems.h"
#include "documents/items/IItem.h"

#include <QElapsedTimer>

#include <cstdio>
#include <functional>

// The working items of the tab, as typed: one row each, posted.
inline void fillWorkingItems(IDocumentItems& items, int count) {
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

// The time of work over the rounds; prepare (when given) runs before each round, untimed.
inline qint64 timed(int rounds, const std::function<void()>& prepare, const std::function<void()>& work) {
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

inline void printRatio(const char* what, int rounds, qint64 ns, qint64 floor) {
  printFigure(what, rounds, ns);
  std::printf("%-58s %8.2f x the floor\n", "", double(ns) / double(floor));
}
