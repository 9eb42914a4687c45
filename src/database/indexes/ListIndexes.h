#pragma once

#include <QSet>
#include <QStringList>

class ILogging;

namespace platform {
class Connection;
class Transaction;
}

// A list's ordering as one text, which one index serves both ways (an ordering by several
// columns, some of them expressions, could not read by an index from a row on).
enum class ListOrderKey {
  // None: the index is on its columns (or UPPER() of its one column).
  None,
  // The archive lists' number ordering (numberOrderKey) of the issue date and the number.
  Number,
  // The ordering by the issue date, then the number (dateOrderKey).
  Date,
  // The ordering by a text column whatever its letter case, then the number (textOrderKey).
  Text,
};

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
  // The index is on a list's ordering key of its two columns (the date or the text column,
  // then the number).
  ListOrderKey orderKey = ListOrderKey::None;
};

// The archive lists' number ordering as one text: year and month of the date, the length of
// the trimmed number and the number (9/03 before 10/03 within a month); no date orders
// first. One expression, so that one index serves the list's ordering both ways and a
// list reads only the rows it shows. `prefix` qualifies the two columns ("FKT." or none).
QString numberOrderKey(const QString& dateColumn, const QString& numberColumn, const QString& prefix = QString());
// The ordering by the date (none first) and within a day the number's natural order, as one
// text: the date's day number, the length of the trimmed number and the number.
QString dateOrderKey(const QString& dateColumn, const QString& numberColumn, const QString& prefix = QString());
// The ordering by a text column in capitals (none first) and then the number, as one text:
// the text filled to the column's 100 characters, the number's length and the number.
QString textOrderKey(const QString& textColumn, const QString& numberColumn, const QString& prefix = QString());
// The key of that kind over a list's two columns.
QString listOrderKey(ListOrderKey key, const QString& firstColumn, const QString& numberColumn,
                     const QString& prefix = QString());
// Whether an index of the table serves that ordering key over these columns (the lists are
// ordered by such a key only where one does).
bool hasListOrderIndex(const QString& table, ListOrderKey key, const QString& firstColumn);

extern const ListIndex kListIndexes[];
extern const int kListIndexCount;

// "TABLE.COLUMN" of every column of the database's own tables, read in the transaction.
QSet<QString> existingColumns(platform::Connection& database, platform::Transaction& transaction);

// Makes every index of the list that the database lacks. An index of that name, or any
// index of the same direction on the same table and columns in the same order (on the
// same UPPER() expression for an index of upper case), counts as present; an
// index whose table or columns the database does not have is left out. Each is made and
// committed in a transaction of its own; one that cannot be made is logged and the
// others are still made. Returns the names made.
QStringList makeListIndexes(platform::Connection& database, ILogging& log);
