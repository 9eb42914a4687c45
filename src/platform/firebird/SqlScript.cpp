/*
 * Cuts a SQL script into statements line by line and runs them in turn, up to building a new
 * database from a script file. createDatabaseFromScript reads the script before it creates
 * anything, so an unreadable file leaves no database behind. It then hands the text to
 * runSqlScript, which splits all of it before the first statement runs.
 */
#include "platform/firebird/SqlScript.h"

#include "platform/firebird/Connection.h"
#include "platform/firebird/FbError.h"

#include <QFile>
#include <QRegularExpression>

namespace platform {

QStringList splitSqlScript(const QString& script) {
  static const QRegularExpression setTerm(QStringLiteral("^\\s*SET\\s+TERM\\s+(\\S+)\\s*(\\S*)\\s*$"),
                                          QRegularExpression::CaseInsensitiveOption);
  QStringList statements;
  QString terminator = QStringLiteral(";");
  QString current;
  const QStringList lines = script.split(QLatin1Char('\n'));
  for (QString line : lines) {
    line.remove(QLatin1Char('\r'));
    // Dropped even inside an unfinished statement, so such lines in a procedure body do not reach
    // the server.
    if (line.trimmed().startsWith(QLatin1String("--"))) continue;
    const auto term = setTerm.match(line);
    // SET TERM counts only between statements; with text pending, the line joins that statement.
    if (term.hasMatch() && current.trimmed().isEmpty()) {
      terminator = term.captured(1);
      // "SET TERM ^ ;" carries the old terminator at its end; drop it from the new one.
      if (term.captured(2).isEmpty() && terminator.size() > 1 && terminator.endsWith(QLatin1Char(';')))
        terminator.chop(1);
      continue;
    }
    current += line + QLatin1Char('\n');
    const QString trimmed = current.trimmed();
    // A terminator counts only at the end of a line: "A; B;" on one line comes out as the single
    // statement "A; B".
    if (trimmed.endsWith(terminator)) {
      const QString statement = trimmed.left(trimmed.size() - terminator.size()).trimmed();
      if (!statement.isEmpty()) statements << statement;
      current.clear();
    }
  }
  // Text after the last terminator still counts as a statement.
  if (!current.trimmed().isEmpty()) statements << current.trimmed();
  return statements;
}

void runSqlScript(Connection& connection, const QString& script) {
  for (const QString& statement : splitSqlScript(script)) {
    connection.execute(statement);
    connection.defaultTransaction().commit();
  }
}

void createDatabaseFromScript(const QString& databaseName, const QString& scriptPath, const QString& password,
                              bool forcedWrites) {
  QFile file(scriptPath);
  if (!file.open(QIODevice::ReadOnly)) throw DatabaseError(QStringLiteral("Cannot read ") + scriptPath);
  const QString script = QString::fromUtf8(file.readAll());
  Connection connection;
  connection.setDatabaseName(databaseName);
  connection.setPassword(password);
  connection.createDatabase(DatabaseCharset::Win1250, forcedWrites);
  runSqlScript(connection, script);
  connection.close();
}

}  // namespace platform
