// Build tool: makes a Firebird database file from a SQL script with the embedded engine.
//   tocarra_makedb [--without-forced-writes] <script.sql> <database.fdb>
// An existing file is replaced; the file is written beside it first, so a failed run never
// leaves a half-made database behind. The file is written without forced writes, which is
// many times faster, and gets them at the end, as a database of real data has them; with
// --without-forced-writes it keeps none (a file the tests copy and throw away).

#include "platform/firebird/DatabaseFile.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/SqlScript.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList args = app.arguments();
  const bool forcedWrites = !args.removeOne(QStringLiteral("--without-forced-writes"));
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: tocarra_makedb [--without-forced-writes] <script.sql> <database.fdb>\n");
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
    platform::createDatabaseFromScript(partial, script, {}, false);
    if (forcedWrites) platform::setForcedWrites(partial, true);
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
