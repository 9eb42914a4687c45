// Build tool: makes a Firebird database file from a SQL script with the embedded engine.
//   tocarra_makedb <script.sql> <database.fdb>
// An existing file is replaced; the file is written beside it first, so a failed run never
// leaves a half-made database behind.

#include "platform/firebird/FbError.h"
#include "platform/firebird/SqlScript.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: tocarra_makedb <script.sql> <database.fdb>\n");
    return 2;
  }
  const QString script = args[1];
  const QString target = QFileInfo(args[2]).absoluteFilePath();
  const QString partial = target + QStringLiteral(".part");
  // The engine needs its lock folder to exist (the build names one of its own).
  if (!qEnvironmentVariableIsEmpty("FIREBIRD_LOCK")) QDir().mkpath(qEnvironmentVariable("FIREBIRD_LOCK"));
  QDir().mkpath(QFileInfo(target).absolutePath());
  QFile::remove(partial);
  try {
    platform::createDatabaseFromScript(partial, script);
  } catch (const platform::DatabaseError& e) {
    QFile::remove(partial);
    std::fprintf(stderr, "tocarra_makedb: %s\n", e.what());
    return 1;
  }
  QFile::remove(target);
  if (!QFile::rename(partial, target)) {
    std::fprintf(stderr, "tocarra_makedb: cannot write %s\n", qPrintable(target));
    return 1;
  }
  return 0;
}
