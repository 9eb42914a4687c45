#pragma once

// The raw floor of a searched list: what a list that reads only the rows it shows must read
// at least, done by the bare client without the program's datasets.

#include "BenchmarkFigures.h"

#include "platform/firebird/Statement.h"

#include <QString>
#include <QVariantList>

// Milliseconds to read the first rows of "columns FROM … WHERE …" in the order given, and to
// count the rows the condition finds (into found when given).
inline double rawShownRowsAndCount(platform::Connection& db, const QString& columns, const QString& fromWhere,
                                   const QString& order, const QVariantList& params, int shownRows, int* found) {
  return milliseconds([&] {
    platform::Row row;
    platform::Statement rows(db);
    rows.prepare(QStringLiteral("SELECT FIRST %1 %2 %3 ORDER BY %4").arg(shownRows).arg(columns, fromWhere, order));
    rows.open(params);
    for (int read = 0; read < shownRows && rows.fetch(row);) ++read;
    rows.closeCursor();
    platform::Statement count(db);
    count.prepare(QStringLiteral("SELECT COUNT(*) ") + fromWhere);
    count.open(params);
    count.fetch(row);
    if (found) *found = row.at(0).toInt();
    count.closeCursor();
  });
}
