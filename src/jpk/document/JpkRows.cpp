/*
 * Reads query results for a JPK file by column name. A JpkSnapshot opens one transaction on the
 * main database, and each JpkRows built on it runs its query in that transaction, so the snapshot
 * must outlive its rows. The constructor opens the cursor; next moves through the rows, and the
 * typed getters read the current one.
 */
#include "jpk/document/JpkRows.h"

#include "database/TFormDatabase.h"
#include "platform/firebird/Connection.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/Transaction.h"

#include <QDateTime>

namespace {

platform::Connection& businessConnection() {
  if (!FormDatabase || !FormDatabase->MainDatabase.isOpen())
    throw platform::DatabaseError(QStringLiteral("Brak połączenia z bazą danych"));
  return FormDatabase->MainDatabase;
}

}  // namespace

JpkSnapshot::JpkSnapshot()
    : connection_(businessConnection()),
      transaction_(connection_.newTransaction(platform::TransactionKind::ServerDefault)) {}

JpkSnapshot::~JpkSnapshot() = default;

namespace {

const QString kTotalColumn = QStringLiteral("JPK_ROWS_TOTAL");

}  // namespace

JpkRows::JpkRows(JpkSnapshot& snapshot, const QString& sql, const QVariantList& params, Total total)
    : statement_(snapshot.connection(), &snapshot.transaction()) {
  const bool counted = total == Total::Counted;
  // Every row then carries the count of the whole result, so the total comes from the same query
  // as the rows.
  statement_.prepare(counted ? QStringLiteral("SELECT R.*, COUNT(*) OVER () AS ") + kTotalColumn +
                                   QStringLiteral(" FROM (") + sql + QStringLiteral(") R")
                             : sql);
  const auto& columns = statement_.columns();
  // When two columns share a name, the first keeps it.
  for (int i = 0; i < static_cast<int>(columns.size()); ++i)
    if (!columns_.contains(columns[i].name)) columns_.insert(columns[i].name, i);
  statement_.open(params);
  if (!counted) return;
  // The total is only known once a row is read, so that row is held back for the first next(). An
  // empty result has none and leaves total_ untouched.
  firstRead_ = true;
  firstFound_ = statement_.fetch(row_);
  if (firstFound_) total_ = value(kTotalColumn).toLongLong();
}

JpkRows::~JpkRows() {
  try {
    statement_.closeCursor();
  } catch (...) {
    // The cursor ends with its transaction anyway.
  }
}

bool JpkRows::next() {
  if (firstRead_) {
    firstRead_ = false;
    return firstFound_;
  }
  return statement_.fetch(row_);
}

// The reference points into row_, which the next fetch fills anew.
const QVariant& JpkRows::value(const QString& column) const {
  const auto it = columns_.constFind(column);
  if (it == columns_.constEnd() || *it >= static_cast<int>(row_.size()))
    throw platform::DatabaseError(QStringLiteral("Brak kolumny ") + column);
  return row_[*it];
}

QString JpkRows::text(const QString& column) const {
  const QVariant& v = value(column);
  return v.isNull() ? QString() : v.toString();
}

double JpkRows::number(const QString& column) const {
  const QVariant& v = value(column);
  return v.isNull() ? 0.0 : v.toDouble();
}

// A text column is trimmed first: " 12 " gives 12, and text that is no number gives 0.
int JpkRows::integer(const QString& column) const {
  const QVariant& v = value(column);
  if (v.isNull()) return 0;
  if (v.typeId() == QMetaType::QString) return v.toString().trimmed().toInt();
  return static_cast<int>(v.toLongLong());
}

// NULL gives an invalid QDate.
QDate JpkRows::date(const QString& column) const {
  const QVariant& v = value(column);
  if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
  return v.toDate();
}
