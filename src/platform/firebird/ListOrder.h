#pragma once

#include "platform/firebird/SqlText.h"
#include "platform/firebird/Statement.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

namespace platform {

// One item of a list's ordering: a column of the result, ascending or descending. The
// server puts NULLs first in an ascending ordering and last in a descending one.
struct OrderKey {
  int column = -1;
  bool descending = false;
};

// The ordering of a statement as columns of its result, when every item is a plain column
// (by name, qualified or not, or by number) with an optional direction. Anything else (an
// expression, NULLS FIRST/LAST, COLLATE, a statement whose FIRST or SKIP depends on the
// ordering) gives none.
std::optional<std::vector<OrderKey>> plainOrdering(const OrderedSql& sql, const std::vector<ColumnInfo>& columns);

// The result's column of that name; -1 when there is none or more than one.
int uniqueColumn(const std::vector<ColumnInfo>& columns, const QString& name);

// A part of a list read in its order from one row on (or back from it): the condition on
// the derived table "D" and its values. The parts of one reading follow each other in the
// list's order; each is one range of an index on the ordering columns.
struct KeysetPart {
  QString condition;
  QVariantList params;
};

// The statements that read a list by its ordering instead of by row numbers: its rows
// after one row, before one row, from its first or from its last row, and how many come
// before a row. The ordering must be total (its last columns a key of the result), so that
// a row's ordering values tell exactly where it stands.
//
// Every statement selects D.* from the list's statement (without its ordering) as a
// derived table D; the list's own values come first, the reading's after them.
class ListOrder {
 public:
  ListOrder(QString body, std::vector<OrderKey> keys, const std::vector<ColumnInfo>& columns);

  const std::vector<OrderKey>& keys() const { return keys_; }
  const QString& body() const { return body_; }

  // The ordering values of a row (a row of the list's result).
  QVariantList valuesOf(const Row& row) const;

  // The parts that hold the rows after (forward) or before (backward, nearest first) the
  // row with these ordering values, in reading order.
  std::vector<KeysetPart> after(const QVariantList& values) const;
  std::vector<KeysetPart> before(const QVariantList& values) const;

  // SELECT D.* … WHERE part ORDER BY the list's ordering (reversed when backward); with a
  // limit the statement ends in "ROWS ? TO ?" and takes the first and last row number as
  // its two last values.
  QString select(const QString& condition, bool backward, bool limited) const;
  // SELECT COUNT(*) … WHERE condition (none: the whole list).
  QString count(const QString& condition) const;
  // The same for at most as many rows as its last value says, read in the list's ordering
  // (reversed when backward) from the condition's end nearest the row, so that the server
  // stops after them.
  QString countLimited(const QString& condition, bool backward) const;
  // SELECT D.* … WHERE condition, in no particular order.
  QString where(const QString& condition) const;
  // The ordering on D, forward or reversed.
  QString orderBy(bool backward) const;

 private:
  struct Key {
    int column;
    bool descending;
    bool nullable;
    // Whole days or whole numbers: "after v" is "from the next value on", which lets the
    // server start at that value in the index instead of passing the rows equal to v.
    bool discrete;
    bool isDate;
    QString ref;
  };
  std::vector<KeysetPart> parts(const QVariantList& values, bool backward) const;

  QString body_;
  std::vector<OrderKey> keys_;
  std::vector<Key> refs_;
};

// The column of the derived table D, quoted.
QString derivedColumn(const QString& name);

}  // namespace platform
