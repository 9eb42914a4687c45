#pragma once

#include "platform/firebird/Statement.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariantList>

#include <memory>

namespace platform {
class Connection;
class Transaction;
}  // namespace platform

// One consistent view of the business database for a whole document: every count and row
// cursor of the document reads the same snapshot, so the counts match the rows and the
// registers match each other. Raises platform::DatabaseError when there is no connection.
class JpkSnapshot {
 public:
  JpkSnapshot();
  ~JpkSnapshot();
  JpkSnapshot(const JpkSnapshot&) = delete;
  JpkSnapshot& operator=(const JpkSnapshot&) = delete;

  platform::Connection& connection() { return connection_; }
  platform::Transaction& transaction() { return *transaction_; }

 private:
  platform::Connection& connection_;
  std::unique_ptr<platform::Transaction> transaction_;
};

// The rows of one query, read forward one at a time from the server's cursor: nothing but
// the current row is held, however many rows there are.
class JpkRows {
 public:
  enum class Total { Unknown, Counted };

  // With Total::Counted the number of rows is known before the first is read: the server
  // counts them as it reads them (COUNT(*) OVER ()), so the progress needs no second pass
  // over the registers; the rows and their order are those of the query alone.
  JpkRows(JpkSnapshot& snapshot, const QString& sql, const QVariantList& params, Total total = Total::Unknown);
  ~JpkRows();
  JpkRows(const JpkRows&) = delete;
  JpkRows& operator=(const JpkRows&) = delete;

  // Moves to the next row; false after the last one.
  bool next();
  // The number of the query's rows (Total::Counted); 0 otherwise.
  qint64 total() const { return total_; }

  // The current row's value of a column: the text as stored (empty for NULL), a number
  // (0 for NULL), a whole number, a date (invalid for NULL). An unknown column raises.
  QString text(const QString& column) const;
  double number(const QString& column) const;
  int integer(const QString& column) const;
  QDate date(const QString& column) const;

 private:
  const QVariant& value(const QString& column) const;

  platform::Statement statement_;
  platform::Row row_;
  QHash<QString, int> columns_;
  qint64 total_ = 0;
  bool firstRead_ = false;  // the first row was read ahead for the total
  bool firstFound_ = false;
};
