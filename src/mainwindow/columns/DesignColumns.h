#pragma once

#include "mainwindow/columns/GridColumns.h"

// Building blocks of the columns a grid shows until the user arranges it (the design-time
// columns): a titled column of a field and the untitled last column in which a list shows
// its rows' note pictures (the note click and the note drawing find it by its empty title).
inline GridColumn designColumn(const char* field, const char* title, int width) {
  return GridColumn{QLatin1String(field), QString::fromUtf8(title), width, true};
}

inline GridColumn noteColumn() { return GridColumn{QStringLiteral("NOTATKA"), QString(), 22, true}; }

// The widest amount a list shows whole: a million with its cents.
inline QString widestAmount() { return QStringLiteral("1 000 000,00"); }
