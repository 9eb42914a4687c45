#pragma once

#include <QString>
#include <QStringList>

namespace platform {

class Connection;

// Splits a script into its statements: ';' ends a statement unless "SET TERM" chose
// another terminator; lines starting with "--" are comments.
QStringList splitSqlScript(const QString& script);

// Runs every statement of a script in the connection's default transaction and commits
// after each one (so later statements see the tables made by earlier ones).
void runSqlScript(Connection& connection, const QString& script);

// Makes a new database file (default character set WIN1250) from a script file.
void createDatabaseFromScript(const QString& databaseName, const QString& scriptPath, const QString& password = {},
                              bool forcedWrites = true);

}  // namespace platform
