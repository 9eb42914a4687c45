#pragma once

#include <QString>

#include <initializer_list>

// A text a document stores in a column of limited length, with the caption the user knows
// the field by.
struct ColumnText {
  const char* caption;
  QString text;
  int limit;
};

// Checks a document's texts before anything is written: the first text longer than its
// column is named in a warning, and the answer is false. Stored as it is, the text would
// make the database refuse the row halfway through the save.
bool textsFitColumns(std::initializer_list<ColumnText> texts);
