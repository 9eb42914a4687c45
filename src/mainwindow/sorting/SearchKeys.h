#pragma once

#include "documents/lists/ListPrintout.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// A "contains" search of an archive list, as its statement puts it.
struct ListSearch {
  int mode = 0;  // 0 number, 1 purchaser, 2 items
  QString text;
  QString table;
  QString numberColumn;
  QString itemTable;
  // Mode 1: the purchasers' condition over the alias KNT, beginning with WHERE.
  ListStatement contractorCondition;
};

// Values of one indexed column of the list's table among which every row the search finds
// has its own: the list's statement keeps its search and also asks for one of them, so that
// the server reads those rows by the index instead of testing every row of the list.
struct SearchKeys {
  QString column;
  QStringList values;
};

// The keys of a search, or none (too many to be worth it, or not to be had).
using SearchKeyFinder = std::function<std::optional<SearchKeys>(const ListSearch&)>;

// The most values a search hands its statement.
constexpr int kMostSearchKeys = 1000;

// The program's finder, on the data module's connection: the numbers holding the text, the
// purchasers the condition finds, the documents with an item whose name holds it.
std::optional<SearchKeys> findSearchKeys(const ListSearch& search);

// " AND FKT.<column> IN (…)" with the values bound, each cast to its own length (so that
// many long values make a short message); no value gives a condition no row meets.
ListStatement searchKeysCondition(const SearchKeys& keys);
