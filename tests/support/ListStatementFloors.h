#pragma once

// Raw floors of the program's list statements, shared by the list benchmarks.

#include "RawSearchFloor.h"

#include "documents/lists/ListPrintout.h"

// The bare reading of a list's statement with its values.
inline int bareRead(platform::Connection& db, const ListStatement& statement, int rows = 1 << 30) {
  return bareRead(db, statement.sql, statement.params, rows);
}

// The least a windowed list can read: the rows a grid shows, from the last one back.
inline ListStatement newestRowsStatement(const ListStatement& list) {
  return ListStatement{QStringLiteral("SELECT D.* FROM (") + list.sql.section(QStringLiteral(" ORDER BY"), 0, 0) +
                           QStringLiteral(") D ORDER BY D.LIST_ORDER DESC ROWS 1 TO 100"),
                       list.params};
}

// The rows a grid shows on one side of a row of the list (its LIST_ORDER value): the 20
// before it, nearest first, or the 20 after it.
inline ListStatement rowsBesideStatement(const ListStatement& list, const QVariant& listOrder, bool before) {
  return ListStatement{QStringLiteral("SELECT D.* FROM (") + list.sql.section(QStringLiteral(" ORDER BY"), 0, 0) +
                           (before ? QStringLiteral(") D WHERE D.LIST_ORDER < ? ORDER BY D.LIST_ORDER DESC ROWS 1 TO 20")
                                   : QStringLiteral(") D WHERE D.LIST_ORDER > ? ORDER BY D.LIST_ORDER ROWS 1 TO 20")),
                       list.params + QVariantList{listOrder}};
}

// The last rows of a list in its ordering (the rows a grid shows when the reload stands on
// the last one): its ordering reversed, on the derived table, with its key at the end.
inline ListStatement lastRowsStatement(const ListStatement& list, const QString& key) {
  QStringList items;
  bool keyed = false;
  for (QString item : list.sql.section(QStringLiteral(" ORDER BY "), 1).split(QLatin1Char(','))) {
    item = item.trimmed().section(QLatin1Char('.'), -1);
    keyed = keyed || item.compare(key, Qt::CaseInsensitive) == 0;
    items << QStringLiteral("D.") + item + QStringLiteral(" DESC");
  }
  if (!keyed) items << QStringLiteral("D.") + key + QStringLiteral(" DESC");
  return ListStatement{QStringLiteral("SELECT D.* FROM (") + list.sql.section(QStringLiteral(" ORDER BY"), 0, 0) +
                           QStringLiteral(") D ORDER BY ") + items.join(QStringLiteral(", ")) +
                           QStringLiteral(" ROWS 1 TO 100"),
                       list.params};
}
