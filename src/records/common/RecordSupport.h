#pragma once

#include "database/DatasetKind.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <exception>
#include <functional>

namespace platform {
class Dataset;
}

// What the records share: the log line of a failure, the data module's datasets by kind,
// and reading every row a query returns.

// Writes "<source> <method> <text>" at the error level of the one log.
void logRecordError(const QString& source, const QString& method, const QString& text);
void logRecordError(const QString& source, const QString& method, const std::exception& e);

// The data module's table or query of a kind; null without a data module.
platform::Dataset* recordTable(DatasetKind kind);
platform::Dataset* recordQuery(DatasetKind kind);

// Runs the SELECT on the static query and hands every row to the reader (the query is
// positioned on the row). False when the statement failed (logged by the data layer).
bool forEachRow(const QString& sql, const QVariantList& params, const std::function<void(platform::Dataset&)>& reader);

// The date-range bounds of a calendar period, for "column >= ? AND column < ?" (a range
// lets the server use an index on the date, which EXTRACT would not).
QDate firstDayOfMonth(int year, int month);
QDate firstDayOfNextMonth(int year, int month);

// A LIKE pattern that finds the text anywhere, with the pattern characters of the text
// taken literally (the statement says ESCAPE '\').
QString containsPattern(const QString& text);
