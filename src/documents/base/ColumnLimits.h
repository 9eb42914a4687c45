#pragma once

#include <QString>

#include <utility>
#include <vector>

// The texts a document is about to store, checked against the declared lengths of their
// columns before anything is written: a text that does not fit would make the server
// refuse the row half way through a save. The texts are measured as the cursor stores
// them, without leading and trailing blanks.
struct ColumnText {
  QString column;
  QString text;
};

// The first text longer than its column of the table, as (column, its length); an empty
// column name when every text fits (or the table's columns cannot be read: the server
// then has the last word).
std::pair<QString, int> firstTooLongText(const QString& table, const std::vector<ColumnText>& texts);

// firstTooLongText with a warning that names the column and its length; true when every
// text fits.
bool textsFitColumns(const QString& table, const std::vector<ColumnText>& texts);
