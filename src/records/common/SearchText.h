#pragma once

#include <QString>

// A text typed into a search box, as it may reach a statement. Control characters (a NUL
// would end the bound text early and so match every row) and bidirectional controls never
// do. A text that no stored text can contain matches nothing at all: one longer than the
// longest column searched, one holding a character Windows-1250 lacks (no stored text
// holds one), or one that was only such characters. The caller then shows the empty list
// rather than run a statement that would fail or find everything.
struct SearchText {
  QString text;                 // what the statement may bind
  bool matchesNothing = false;  // no row can match: the list is empty
};

SearchText searchText(const QString& typed, int longestColumn);

// "col CONTAINING ?" describes its parameter as the column's own type, so a text longer
// than that column fails the statement even where a longer column of the same search
// could hold it. The parameter cast to the longest column searched takes any text that can
// match; a shorter column then simply does not contain it.
QString containingParameter(int longestColumn);
