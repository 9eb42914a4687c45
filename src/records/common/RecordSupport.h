#pragma once

#include "database/DatasetKind.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <exception>
#include <functional>
#include <vector>

class IConfiguration;

namespace platform {
class BackgroundCount;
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
// The data module's open table and list of the kind read their rows again, after a change
// made by statements; a failure is logged under the source and method.
void rereadRecords(DatasetKind kind, const QString& source, const QString& method);

// Runs the SELECT on the static query and hands every row to the reader (the query is
// positioned on the row). False when the statement failed (logged by the data layer).
bool forEachRow(const QString& sql, const QVariantList& params, const std::function<void(platform::Dataset&)>& reader);

// Runs the SELECT through a statement the business connection keeps prepared for its next
// run, and hands every row to the reader: for the few statements a program runs again and
// again. False when it failed (logged).
bool forEachKeptRow(const QString& sql, const QVariantList& params,
                    const std::function<void(const std::vector<QVariant>& row)>& reader);

// Closes the dataset, gives it the statement and its values, opens it, stands on its first
// row and gives the number of its rows (a sequential dataset reads them all; a windowed one
// has the server count them). Errors reach the caller.
int reopenAndCount(platform::Dataset& dataset, const QString& sql, const QVariantList& params);

// Opens a list for a grid that reads its rows as they are shown, and gives the number of
// rows the list holds as the server counts them (the statement's FROM and WHERE part, from
// "FROM" to before "ORDER BY", with the same values), so that a long list is not read
// whole just to count it. Errors reach the caller.
int reopenAndCountOnServer(platform::Dataset& dataset, const QString& select, const QString& fromAndWhere,
                           const QString& order, const QVariantList& params);
// The same for a list that may be long, whose count a window shows: a list of up to
// kCountedAtOnce rows is counted at once (the count is given); a longer one is opened at
// once and counted on another thread (-1 is given, and `counted` hears the number when the
// server has it, the list's grid showing the whole list from then on). Only the list the
// dataset still holds is told; a count that fails is made on the program's own connection.
// Errors of the opening reach the caller.
int reopenCountingLater(platform::Dataset& dataset, const QString& select, const QString& fromAndWhere,
                        const QString& order, const QVariantList& params, platform::BackgroundCount& count,
                        const std::function<void(int rows)>& counted);
constexpr int kCountedAtOnce = 2000;

// The non-empty values of one column of every row the SELECT returns, read on the static
// query; nothing when the statement failed (logged by the data layer).
QStringList readColumnTexts(const QString& sql, const QVariantList& params, const QString& column);
// The IDENT values of every row the SELECT returns, trimmed, none of them empty (the idents
// a register's boxes and lists show).
QStringList trimmedIdents(const QString& sql, const QVariantList& params);

// The configuration of the run as the records see it: the data module's, else the
// application's; null when neither exists.
IConfiguration* recordConfiguration();
// The edition of that configuration; 0 without one.
int recordEdition();

// The date-range bounds of a calendar period, for "column >= ? AND column < ?" (a range
// lets the server use an index on the date, which EXTRACT would not).
QDate firstDayOfMonth(int year, int month);
QDate firstDayOfNextMonth(int year, int month);

// A LIKE pattern that finds the text anywhere, with the pattern characters of the text
// taken literally (the statement says ESCAPE '\').
QString containsPattern(const QString& text);
