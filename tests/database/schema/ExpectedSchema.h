#pragma once

#include <QString>
#include <QStringList>

namespace platform {
class Connection;
}

// The business database's schema as a sorted list of facts, one line each:
//   "TABLE <name>"                             every table
//   "TABLE <name> KEY <constraint> (<cols>)"   its primary key
//   "<table>.<column> <type>[ NOT NULL]"       every column
//   "VIEW <name>"                              every view
//   "<table> <constraint type> <name>"         any other constraint (none is expected)
//   "TRIGGER <name>"                           any user trigger (none is expected)
// Text columns are written with their character set unless it is WIN1250.
QStringList describeSchema(platform::Connection& connection);

// The facts of the hand-written description of the latest schema
// (tests/database/schema/expected-business-schema.txt).
QStringList expectedSchema();

// The facts only one side has, as "missing: ..." and "unexpected: ..." lines; empty when
// both describe the same schema.
QString schemaDifferences(const QStringList& expected, const QStringList& actual);
