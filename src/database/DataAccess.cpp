/*
 * Reaches the datasets that the global FormDatabase hands out by kind, either through a cursor or
 * through a single call. A factory method finds the dataset, opens it where needed and wraps it in
 * a DataAccess, which holds only a pointer to it. Opening another statement of the same kind
 * therefore replaces what an earlier cursor reads. exists, countRecords and useDynamic all borrow
 * the Dynamic query, so a cursor on that kind must be finished with before one of them is called.
 * Failures are mostly logged here and reach the caller as false, null or a neutral value.
 */
#include "database/DataAccess.h"

#include "core/log/Logging.h"
#include "database/TFormDatabase.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/FbError.h"
#include "platform/text/ErrorText.h"

#include <QBuffer>
#include <QImage>

using platform::Dataset;

namespace {

const QString kSource = QStringLiteral("CommonCode\\database\\DataAccess ");

// Cuts blanks and control characters at both ends and keeps those inside: a tab, "A B", a blank
// and a line feed give "A B". A text made only of such characters becomes empty, because begin
// stops at end.
QString trimControl(const QString& text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text[begin].unicode() < 33) ++begin;
  while (end > begin && text[end - 1].unicode() < 33) --end;
  return text.mid(begin, end - begin);
}

// Null before the data module exists, so callers test the result before using it.
Dataset* queryOf(DatasetKind kind) { return FormDatabase ? FormDatabase->getQuery(kind) : nullptr; }

}  // namespace

// ---- the cursor -------------------------------------------------------------------------

DataAccess::DataAccess(Dataset* dataset, bool closeOnRelease) : dataset_(dataset), closeOnRelease_(closeOnRelease) {}

DataAccess::~DataAccess() {
  if (!closeOnRelease_ || !dataset_) return;
  // An exception leaving a destructor would end the program, so a failed close is only logged.
  try {
    dataset_->close();
  } catch (const std::exception& e) {
    getLogging().error(kSource + QStringLiteral("~DataAccess::DataAccess ") + platform::errorText(e));
  }
}

// The object must come from new, as in newTable and newQuery, and must not be used after this
// call.
void DataAccess::release() { delete this; }

// Runs f and turns a missing dataset or a std::exception into a log line that names the operation.
// Callers with a result set it to the neutral value beforehand; a throw skips the assignment
// inside f, so that value is what they return.
template <class F>
void DataAccess::guarded(const char* operation, F&& f) {
  try {
    if (!dataset_) throw platform::DatabaseError(QStringLiteral("No dataset"));
    f();
  } catch (const std::exception& e) {
    getLogging().error(kSource + QStringLiteral("DataAccess::") + QLatin1String(operation) + QLatin1Char(' ') +
                       platform::errorText(e));
  }
}

void DataAccess::append() { dataset_->append(); }
void DataAccess::edit() { dataset_->edit(); }
void DataAccess::post() { dataset_->post(); }

void DataAccess::first() { guarded("first", [&] { dataset_->first(); }); }
void DataAccess::next() { guarded("next", [&] { dataset_->next(); }); }
void DataAccess::prior() { guarded("prior", [&] { dataset_->prior(); }); }
void DataAccess::last() { guarded("last", [&] { dataset_->last(); }); }

int DataAccess::count() {
  int result = 0;
  guarded("count", [&] {
    // Thrown only to reach the handler in guarded: a closed dataset is logged and counts as 0
    // rows.
    if (!dataset_->isOpen()) throw platform::DatabaseError(QStringLiteral("Cannot perform this operation on a closed dataset"));
    result = dataset_->recordCount();
  });
  return result;
}

bool DataAccess::hasRecords() { return count() > 0; }

void DataAccess::emptyTable() {
  try {
    if (!dataset_ || dataset_->tableName().isEmpty()) return;
    dataset_->open();
    dataset_->close();
    // A table name cannot be a statement parameter, so it is joined into the text. The DELETE runs
    // in the dataset's own transaction, and an error here skips the reopening below.
    dataset_->connection()->execute(QStringLiteral("DELETE FROM ") + dataset_->tableName(), {}, &dataset_->transaction());
    dataset_->open();
  } catch (...) {
    // Emptying a working table is best effort by design; the caller fills it anew.
  }
}

QString DataAccess::getString(const QString& column) {
  QString result;
  guarded("getString", [&] { result = dataset_->asString(column); });
  return result;
}

int DataAccess::getInt(const QString& column) {
  int result = 0;
  guarded("getInt", [&] { result = int(dataset_->asInteger(column)); });
  return result;
}

double DataAccess::getDouble(const QString& column) {
  double result = 0.0;
  guarded("getDouble", [&] { result = dataset_->asDouble(column); });
  return result;
}

QDateTime DataAccess::getDate(const QString& column) {
  // Day 1 of the original platform's day count.
  QDateTime result(QDate(1899, 12, 31), QTime(0, 0));
  guarded("getDate", [&] {
    const QDateTime value = dataset_->asDateTime(column);
    // A column that was read but holds no valid date gives 30 December 1899, one day before the
    // result of a failed read, so the two cases stay distinct.
    result = value.isValid() ? value : QDateTime(QDate(1899, 12, 30), QTime(0, 0));
  });
  return result;
}

void DataAccess::setString(const QString& column, const QString& text) {
  guarded("setString", [&] { dataset_->setValue(column, trimControl(text)); });
}

void DataAccess::setInt(const QString& column, int value) {
  guarded("setInt", [&] { dataset_->setValue(column, qint64(value)); });
}

void DataAccess::setDouble(const QString& column, double value) {
  guarded("setDouble", [&] { dataset_->setValue(column, value); });
}

void DataAccess::setDate(const QString& column, const QDateTime& value) {
  guarded("setDate", [&] { dataset_->setValue(column, value); });
}

void DataAccess::setImage(const QString& column, const QImage* image) {
  if (!image) return;
  guarded("setImage", [&] {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QByteArray format = image->text(QStringLiteral("format")).toLatin1();
    if (format.isEmpty()) format = "PNG";
    // Throwing before setValue leaves the column as it was when the picture cannot be encoded.
    if (!image->save(&buffer, format.constData()))
      throw platform::DatabaseError(QStringLiteral("Cannot write the picture as ") + QString::fromLatin1(format));
    dataset_->setValue(column, bytes);
  });
}

// ---- free operations --------------------------------------------------------------------

ReleasePtr<DataAccessI> DataAccessI::newTable(DatasetKind kind) {
  Dataset* table = FormDatabase ? FormDatabase->getTable(kind) : nullptr;
  if (!table) {
    getLogging().error(kSource + QStringLiteral("DataAccessI::newTable no table of kind ") + QString::number(kindNumber(kind)));
    return nullptr;
  }
  try {
    // A failed open is logged but a cursor is still returned, so a non-null result does not prove
    // that the table is open; count() gives 0 while it is closed.
    if (!table->isOpen()) table->open();
  } catch (const std::exception& e) {
    getLogging().error(kSource + QStringLiteral("DataAccessI::newTable ") + platform::errorText(e));
  }
  // With false the table stays open after this cursor is released, for the others that share it.
  return ReleasePtr<DataAccessI>(new DataAccess(table, false));
}

ReleasePtr<DataAccessI> DataAccessI::newQuery(DatasetKind kind, const QString& sql, const QVariantList& params) {
  // An empty sql wraps the query as it stands, without running anything or moving its current row.
  // When openQuery fails it has already logged the reason.
  if (!sql.isEmpty() && !openQuery(kind, sql, params)) return nullptr;
  Dataset* query = queryOf(kind);
  if (!query) return nullptr;
  // With true the query is closed together with the cursor, so its values must be read before the
  // release.
  return ReleasePtr<DataAccessI>(new DataAccess(query, true));
}

bool DataAccessI::openQuery(DatasetKind kind, const QString& sql, const QVariantList& params) {
  Dataset* query = queryOf(kind);
  try {
    if (!query) throw platform::DatabaseError(QStringLiteral("No query of kind ") + QString::number(kindNumber(kind)));
    query->close();
    query->setSql(sql);
    query->setParams(params);
    query->open();
    // Leaves the first row current, so callers can read values without navigating first.
    query->first();
    return true;
  } catch (const std::exception& e) {
    if (query) query->close();
    getLogging().error(kSource + QStringLiteral("DataAccessI::openQuery ") + platform::errorText(e) + QStringLiteral(" >> SQL: ") + sql);
    return false;
  }
}

bool DataAccessI::useDynamic(const QString& sql, bool reconnectAfter, bool logAsError, const QVariantList& params) {
  Dataset* query = queryOf(DatasetKind::Dynamic);
  try {
    if (!query) throw platform::DatabaseError(QStringLiteral("No data module"));
    query->close();
    query->setSql(sql);
    query->setParams(params);
    query->execSql();
  } catch (const std::exception& e) {
    const QString line = kSource + QStringLiteral("DataAccessI::useDynamic ") + platform::errorText(e) + QStringLiteral(" >> SQL: ") + sql;
    // Only the log level depends on logAsError; the caller gets false either way.
    if (logAsError)
      getLogging().error(line);
    else
      getLogging().debug(line);
    return false;
  }
  // Reached only after the statement succeeded. A failed reconnection is logged there and does not
  // change the true returned here.
  if (reconnectAfter) reconnectDatabase();
  return true;
}

bool DataAccessI::exists(const QString& sql, const QVariantList& params) {
  auto cursor = newQuery(DatasetKind::Dynamic, sql, params);
  // openQuery has already moved to the first row, so a single row read is enough for a positive
  // answer.
  return cursor ? cursor->hasRecords() : false;
}

int DataAccessI::countRecords(const QString& sql, const QVariantList& params) {
  auto cursor = newQuery(DatasetKind::Dynamic, sql, params);
  if (!cursor) return 0;
  // count() knows only the rows read so far; going to the last row first makes it cover the whole
  // result, at the cost of reading every row.
  cursor->last();
  return cursor->count();
}

bool locate(Dataset* dataset, const QString& column, const QVariant& value, int options) {
  // An empty value is refused before the search, so this cannot be used to find rows whose column
  // is empty.
  if (!dataset || !value.isValid() || value.toString().isEmpty()) return false;
  try {
    int flags = 0;
    if (options == 1) flags = platform::LocateCaseInsensitive;
    // Partial matching includes ignoring case: "AB" finds "abc" with options 2, but not with 1,
    // which needs the whole text.
    if (options == 2) flags = platform::LocateCaseInsensitive | platform::LocatePartialKey;
    return dataset->locateOnServer(column, value, flags);
  } catch (const std::exception& e) {
    getLogging().error(kSource + QStringLiteral("locate ") + platform::errorText(e));
    return false;
  }
}

bool DataAccessI::locateInTable(DatasetKind kind, const QString& column, const QVariant& value, int options) {
  return locate(FormDatabase ? FormDatabase->getTable(kind) : nullptr, column, value, options);
}

bool DataAccessI::locateInQuery(DatasetKind kind, const QString& column, const QVariant& value, int options) {
  if (!FormDatabase) return false;
  // The list is detached during the search and attached again afterwards. locate turns a
  // std::exception into false, so a search that fails that way still reaches attachList.
  FormDatabase->detachList(kind);
  const bool found = locate(FormDatabase->getQuery(kind), column, value, options);
  FormDatabase->attachList(kind);
  return found;
}

bool DataAccessI::commitDatabase(int database) { return FormDatabase && FormDatabase->commitDatabase(database); }

void DataAccessI::reconnectDatabase() {
  if (!FormDatabase) return;
  platform::Connection& connection = FormDatabase->MainDatabase;
  try {
    // When closing throws, the opening is skipped. No result is returned, so a caller that needs
    // the outcome asks isConnected().
    connection.close(true);
    connection.open();
  } catch (const std::exception& e) {
    getLogging().error(kSource + QStringLiteral("DataAccessI::reconnectDatabase ") + platform::errorText(e));
  }
}

bool DataAccessI::isConnected() { return FormDatabase && FormDatabase->MainDatabase.isOpen(); }

bool DataAccessI::connectDatabase(const QString& server, const QString& path) {
  return FormDatabase && FormDatabase->connectDatabase(server, path);
}

void DataAccessI::disconnectDatabase(bool commitFirst) {
  if (FormDatabase) FormDatabase->disconnectDatabase(commitFirst);
}

QString DataAccessI::getServerName() { return FormDatabase ? FormDatabase->getServerName() : QString(); }

QString DataAccessI::getDatabasePath() { return FormDatabase ? FormDatabase->getDatabasePath() : QString(); }

// Returns -1 when the query cannot be opened and 0 when the table had no row, after trying to
// insert one; otherwise the stored number.
int DataAccessI::getDatabaseVersion() {
  auto cursor = newQuery(DatasetKind::StaticQuery, QStringLiteral("SELECT VERSION FROM VERSION"));
  if (!cursor) return -1;
  if (!cursor->hasRecords()) {
    // Releasing the cursor closes StaticQuery before the INSERT runs through the Dynamic query.
    cursor.reset();
    useDynamic(QStringLiteral("INSERT INTO VERSION (VERSION) VALUES (0);"), false, true);
    return 0;
  }
  return cursor->getInt(QStringLiteral("VERSION"));
}
