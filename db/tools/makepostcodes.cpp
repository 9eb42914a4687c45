// Build tool: makes the postal-code database from the list of codes and places.
//   tocarra_makepostcodes <postal-codes.csv> <kody.fdb>
// The list is UTF-8 with the header "code,place"; the database holds table T (code C,
// place V) with an index on the code, as the postal-code lookup reads it. The file is
// written beside its target first, so a failed run never leaves a half-made database.

#include "platform/firebird/Connection.h"
#include "platform/firebird/DatabaseFile.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/Statement.h"
#include "platform/text/Cp1250.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>

namespace {

// Reads the rows; false (with the reason) for a line that is not a code and a place, or a
// place the database's code page cannot hold.
bool readList(const QString& path, QList<QPair<QString, QString>>& rows, QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    error = QStringLiteral("cannot read ") + path;
    return false;
  }
  QTextStream in(&file);
  in.setEncoding(QStringConverter::Utf8);
  const QRegularExpression code(QStringLiteral("^[0-9]{2}-[0-9]{3}$"));
  int line = 0;
  while (!in.atEnd()) {
    const QString text = in.readLine();
    if (++line == 1 || text.trimmed().isEmpty()) continue;
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    const QString c = text.left(comma).trimmed();
    const QString place = text.mid(comma + 1).trimmed();
    if (comma < 0 || !code.match(c).hasMatch() || place.isEmpty()) {
      error = QStringLiteral("line %1 is not a code and a place: %2").arg(line).arg(text);
      return false;
    }
    if (platform::fromCp1250(platform::toCp1250(place)) != place) {
      error = QStringLiteral("line %1: the place cannot be written in Windows-1250: %2").arg(line).arg(place);
      return false;
    }
    rows.append({c, place});
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: tocarra_makepostcodes <postal-codes.csv> <kody.fdb>\n");
    return 2;
  }
  QList<QPair<QString, QString>> rows;
  QString error;
  if (!readList(args[1], rows, error)) {
    std::fprintf(stderr, "tocarra_makepostcodes: %s\n", qPrintable(error));
    return 1;
  }
  const QString target = QFileInfo(args[2]).absoluteFilePath();
  const QString partial = target + QStringLiteral(".part");
  if (!qEnvironmentVariableIsEmpty("FIREBIRD_LOCK")) QDir().mkpath(qEnvironmentVariable("FIREBIRD_LOCK"));
  QDir().mkpath(QFileInfo(target).absolutePath());
  QFile::remove(partial);
  try {
    platform::Connection db;
    db.setDatabaseName(partial);
    // A file shipped read-only and rebuilt by every build: no forced writes while it is made.
    db.createDatabase(platform::DatabaseCharset::Win1250, false);
    db.execute(QStringLiteral("CREATE TABLE T (C VARCHAR(6) NOT NULL, V VARCHAR(60) NOT NULL)"));
    db.defaultTransaction().commit();
    platform::Statement insert(db);
    insert.prepare(QStringLiteral("INSERT INTO T (C, V) VALUES (?, ?)"));
    for (const auto& [c, place] : rows) insert.execute({c, place});
    db.defaultTransaction().commit();
    db.execute(QStringLiteral("CREATE INDEX T_C ON T (C)"));
    db.defaultTransaction().commit();
    db.close(true);
    // Read-only, so that it opens from the installed, read-only program folder (a
    // read-write database needs write access to its file even to be read).
    platform::setReadOnly(partial, true);
  } catch (const platform::DatabaseError& e) {
    QFile::remove(partial);
    std::fprintf(stderr, "tocarra_makepostcodes: %s\n", e.what());
    return 1;
  }
  QFile::remove(target);
  if (!QFile::rename(partial, target)) {
    std::fprintf(stderr, "tocarra_makepostcodes: cannot write %s\n", qPrintable(target));
    return 1;
  }
  std::printf("tocarra_makepostcodes: %lld postal codes and places\n", static_cast<long long>(rows.size()));
  return 0;
}
