/*
 * Shared helpers through which records log failures, reach the data module's datasets, read query
 * rows and open lists with their row counts. Row reading comes in two forms: forEachRow uses the
 * shared static query, forEachKeptRow its own kept statement. The static query also serves the
 * counting helpers and the column readers, so these cannot be nested inside one another. The
 * reading functions log errors and return false or an empty list, while the list-opening functions
 * let them reach the caller.
 */
#include "records/common/RecordSupport.h"

#include "core/app/App.h"
#include "core/config/IConfiguration.h"
#include "core/log/Logging.h"
#include "database/DataAccess.h"
#include "database/TFormDatabase.h"
#include "platform/firebird/BackgroundCount.h"
#include "platform/firebird/Connection.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/FbError.h"
#include "platform/text/ErrorText.h"

#include <QObject>

#include <optional>

void logRecordError(const QString& source, const QString& method, const QString& text) {
  getLogging().error(source + QLatin1Char(' ') + method + QLatin1Char(' ') + text);
}

void logRecordError(const QString& source, const QString& method, const std::exception& e) {
  logRecordError(source, method, platform::errorText(e));
}

platform::Dataset* recordTable(DatasetKind kind) { return FormDatabase ? FormDatabase->getTable(kind) : nullptr; }

platform::Dataset* recordQuery(DatasetKind kind) { return FormDatabase ? FormDatabase->getQuery(kind) : nullptr; }

void rereadRecords(DatasetKind kind, const QString& source, const QString& method) {
  // Each dataset has its own try, so a failure in the table does not keep the query from being
  // read again.
  for (platform::Dataset* dataset : {recordTable(kind), recordQuery(kind)}) {
    try {
      if (dataset && dataset->isOpen()) dataset->refresh();
    } catch (const std::exception& e) {
      logRecordError(source, method, e);
    }
  }
}

// The reader must not start anything else on the static query, such as readColumnTexts or a count,
// since that would replace the rows being walked. An exception from the reader also ends the loop
// and gives false, after earlier rows have already been handled.
bool forEachRow(const QString& sql, const QVariantList& params, const std::function<void(platform::Dataset&)>& reader) {
  // The static query of the data module.
  constexpr DatasetKind kStaticQuery = DatasetKind::StaticQuery;
  if (!DataAccessI::openQuery(kStaticQuery, sql, params)) return false;
  platform::Dataset* query = recordQuery(kStaticQuery);
  try {
    query->fetchAll();
    for (int row = 0; row < query->recordCount(); ++row) {
      query->moveTo(row);
      reader(*query);
    }
    query->close();
    return true;
  } catch (const std::exception& e) {
    query->close();
    logRecordError(QStringLiteral("CommonCode\\classDb\\Records"), QStringLiteral("forEachRow"),
                   platform::errorText(e) + QStringLiteral(" >> SQL: ") + sql);
    return false;
  }
}

bool forEachKeptRow(const QString& sql, const QVariantList& params,
                    const std::function<void(const std::vector<QVariant>& row)>& reader) {
  try {
    if (!FormDatabase) throw platform::DatabaseError(QStringLiteral("No data module"));
    platform::Connection::KeptStatement statement(FormDatabase->MainDatabase, sql);
    statement->open(params);
    // One row buffer serves every fetch, so a reader that needs values later has to copy them.
    platform::Row row;
    while (statement->fetch(row)) reader(row);
    statement->closeCursor();
    return true;
  } catch (const std::exception& e) {
    logRecordError(QStringLiteral("CommonCode\\classDb\\Records"), QStringLiteral("forEachKeptRow"),
                   platform::errorText(e) + QStringLiteral(" >> SQL: ") + sql);
    return false;
  }
}

int reopenAndCount(platform::Dataset& dataset, const QString& sql, const QVariantList& params) {
  dataset.close();
  dataset.setSql(sql);
  dataset.setParams(params);
  dataset.open();
  // A sequential list reads every row to count them; a windowed one asks the server.
  dataset.fetchAll();
  dataset.first();
  return dataset.recordCount();
}

namespace {

// The rows a statement's FROM and WHERE part gives, counted on the static query; with a
// limit, counted up to one more than it only.
int countOnServer(const QString& fromAndWhere, const QVariantList& params, std::optional<int> limit = std::nullopt) {
  platform::Dataset* counter = recordQuery(DatasetKind::StaticQuery);
  if (!counter) throw std::runtime_error("no data module");
  counter->close();
  // With limit 2000 the inner SELECT stops at 2001 rows, enough to tell "more than 2000" without
  // counting a huge list. The number is filled in before the text, so a "%1" inside the FROM part
  // is not taken for a placeholder.
  counter->setSql(limit ? QStringLiteral("SELECT COUNT(*) AS N FROM (SELECT FIRST %1 1 AS X %2)").arg(*limit + 1).arg(fromAndWhere)
                        : QStringLiteral("SELECT COUNT(*) AS N ") + fromAndWhere);
  counter->setParams(params);
  counter->open();
  const int rows = int(counter->asInteger(QStringLiteral("N")));
  counter->close();
  return rows;
}

// Leaves the dataset closed, so that the caller can set the row count before opening it.
void reopenList(platform::Dataset& dataset, const QString& select, const QString& fromAndWhere, const QString& order,
                const QVariantList& params) {
  dataset.close();
  dataset.setSql(select + QLatin1Char(' ') + fromAndWhere + (order.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + order));
  dataset.setParams(params);
}

}  // namespace

int reopenAndCountOnServer(platform::Dataset& dataset, const QString& select, const QString& fromAndWhere,
                           const QString& order, const QVariantList& params) {
  // Counted before the list is touched: if the count throws, the dataset still holds its former
  // statement and rows.
  const int rows = countOnServer(fromAndWhere, params);
  reopenList(dataset, select, fromAndWhere, order, params);
  // A windowed list shows its whole size in the grid without counting again.
  dataset.setKnownRowCount(rows);
  dataset.open();
  dataset.first();
  return rows;
}

int reopenCountingLater(platform::Dataset& dataset, const QString& select, const QString& fromAndWhere,
                        const QString& order, const QVariantList& params, platform::BackgroundCount& count,
                        const std::function<void(int rows)>& counted) {
  count.forget();
  // A result of 2000 or less takes the plain path, which counts once more; 2001 means at least
  // that many, and the exact number follows later.
  const int atLeast = countOnServer(fromAndWhere, params, kCountedAtOnce);
  if (atLeast <= kCountedAtOnce) return reopenAndCountOnServer(dataset, select, fromAndWhere, order, params);
  reopenList(dataset, select, fromAndWhere, order, params);
  dataset.setRowCountComing(atLeast);
  dataset.open();
  dataset.first();
  // Copied so that the handler can compare it with what the dataset holds when the count arrives.
  const QString sql = dataset.sql();
  // Connected before the count starts, so its result cannot be missed. With the dataset as context
  // the handler goes away with it, which keeps the captured reference valid, and the single-shot
  // type stops handlers from piling up over repeated openings.
  QObject::connect(
      &count, &platform::BackgroundCount::counted, &dataset,
      [&dataset, sql, params, fromAndWhere, counted](int rows) {
        // The list was opened anew meanwhile: that opening counts its own.
        if (!dataset.isOpen() || dataset.sql() != sql || dataset.params() != params) return;
        try {
          // A negative number means that the background count failed. If the repeat here fails
          // too, the list and the listener are given 0.
          if (rows < 0) rows = countOnServer(fromAndWhere, params);
        } catch (const std::exception& e) {
          logRecordError(QStringLiteral("CommonCode\\classDb\\Records"), QStringLiteral("reopenCountingLater"), e);
          rows = 0;
        }
        dataset.setKnownRowCount(rows);
        if (counted) counted(rows);
      },
      Qt::SingleShotConnection);
  if (platform::Connection* connection = dataset.connection()) count.start(*connection, QStringLiteral("SELECT COUNT(*) ") + fromAndWhere, params);
  return -1;
}

QStringList readColumnTexts(const QString& sql, const QVariantList& params, const QString& column) {
  QStringList texts;
  // The outcome is not passed on, so a caller cannot tell a failed SELECT from one without values.
  forEachRow(sql, params, [&](platform::Dataset& q) {
    const QString text = q.asString(column);
    if (!text.isEmpty()) texts << text;
  });
  return texts;
}

QStringList trimmedIdents(const QString& sql, const QVariantList& params) {
  QStringList idents;
  // readColumnTexts drops empty values only; one made of spaces gets past it and is dropped here
  // after trimming.
  for (const QString& ident : readColumnTexts(sql, params, QStringLiteral("IDENT")))
    if (const QString trimmed = ident.trimmed(); !trimmed.isEmpty()) idents << trimmed;
  return idents;
}

IConfiguration* recordConfiguration() {
  if (FormDatabase && FormDatabase->configuration()) return FormDatabase->configuration();
  return getConfiguration();
}

int recordEdition() {
  const IConfiguration* configuration = recordConfiguration();
  return configuration ? configuration->getEdition() : 0;
}

QDate firstDayOfMonth(int year, int month) { return QDate(year, month, 1); }

// Adding a month carries over the year: 2023 and 12 give 2024-01-01. This bound is exclusive, so
// times on the last day of the month are still included.
QDate firstDayOfNextMonth(int year, int month) { return QDate(year, month, 1).addMonths(1); }

QString containsPattern(const QString& text) {
  QString escaped;
  escaped.reserve(text.size() + 2);
  for (const QChar c : text) {
    // The backslash is escaped too, being the escape character itself. "5%_a" becomes "%5\%\_a%",
    // and an empty text gives "%%", which matches any value that is not null.
    if (c == u'\\' || c == u'%' || c == u'_') escaped += u'\\';
    escaped += c;
  }
  return QLatin1Char('%') + escaped + QLatin1Char('%');
}
