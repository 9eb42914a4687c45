#pragma once

#include <QStringList>

class ILogging;

namespace platform {
class Connection;
}

// The indexes that serve the lists' orderings and date filters and the look-ups of the
// records. They change no result, only how fast the server finds and orders rows, so
// they belong to no schema version: the connect sequence makes the ones a database lacks.
struct ListIndex {
  const char* name;
  const char* table;
  // Comma-separated, each ascending.
  const char* columns;
  // The index is on UPPER() of its one column, for the look-ups and filters that ignore
  // the letters' case.
  bool upperCase = false;
  // A descending index: a list read backwards from a row (the rows above the ones a grid
  // shows, a step back past them, its last rows) walks it instead of sorting the rows.
  bool descending = false;
};

extern const ListIndex kListIndexes[];
extern const int kListIndexCount;

// Makes every index of the list that the database lacks. An index of that name, or any
// index of the same direction on the same table and columns in the same order (on the
// same UPPER() expression for an index of upper case), counts as present; an
// index whose table or columns the database does not have is left out. Each is made and
// committed in a transaction of its own; one that cannot be made is logged and the
// others are still made. Returns the names made.
QStringList makeListIndexes(platform::Connection& database, ILogging& log);
