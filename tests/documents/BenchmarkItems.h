#pragma once

// What the document benchmarks share: a figure line, an item list as the issue tab makes it,
// and the seller "S" (numbering scheme "N") and purchaser "K" they issue to.

#include "database/DataAccess.h"
#include "database/TFormDatabase.h"
#include "documents/items/ADocumentItems.h"
#include "documents/items/IItem.h"

#include <QString>

#include <cstdio>

inline void printFigure(const char* what, int times, qint64 ns) {
  std::printf("%-58s %8d x %10.1f us\n", what, times, double(ns) / 1e3 / times);
}

// A list of n items at two rates, summed, with its whole gross remaining to be paid.
inline IDocumentItems* benchmarkItems(int n) {
  IDocumentItems* items = newDocumentItems();
  for (int i = 0; i < n; ++i) {
    IItem* item = items->createItem();
    item->setNazwa(QStringLiteral("Część zamienna numer %1").arg(i));
    item->setIlosc(1 + i % 4);
    item->setNettoJedn(10.0 + i * 0.37);
    item->setVat(i % 3 ? QStringLiteral("23") : QStringLiteral("8"));
    item->setJm(QStringLiteral("szt."));
    static_cast<ADocumentItems*>(items)->addItem(item);
  }
  items->sumVatRates(false);
  items->setRemaining(items->getGross(false));
  return items;
}

// The monthly scheme "N", the seller "S" numbering by it and the purchaser "K", committed.
inline void addBenchmarkParties(TFormDatabase& module, const QString& seller = QStringLiteral("Serwis"),
                                const QString& buyer = QStringLiteral("Klient")) {
  module.MainDatabase.execute(
      QStringLiteral("INSERT INTO NUMERACJE (ID_NUMERACJI, FORMAT, NOWY_MIESIAC) VALUES ('N', '#N/#MM/#YYYY', 1)"));
  module.MainDatabase.execute(QStringLiteral("INSERT INTO SPRZEDAWCY (IDENT, ID_NUMERACJI, FIRMA, WIDOCZNY, USUNIETY) "
                                             "VALUES ('S', 'N', ?, 1, 0)"),
                              {seller});
  module.MainDatabase.execute(
      QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, WIDOCZNY, USUNIETY) VALUES ('K', ?, 1, 0)"), {buyer});
  DataAccessI::commitDatabase(0);
}
