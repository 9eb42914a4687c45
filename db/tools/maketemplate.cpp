// Build tool: makes the template business database.
//   tocarra_maketemplate <script.sql> <version0.fdb> <template.fdb> <tests-template.fdb>
// The script gives the base tables (schema version 0); such a file is kept for the tests.
// The template is made from the same script, then the program's own version chain runs
// on it, so a first start needs no upgrade. Every file is written without forced writes,
// which is many times faster; the template gets them at the end, as a database of real
// data has them, after a copy of it without them is kept for the tests (they copy it and
// throw the copy away), with the indexes the program's first connect makes. Files
// are written beside their targets first, so a failed run never leaves a half-made
// database behind.

#include "core/errors/Errors.h"
#include "core/log/Logging.h"
#include "database/TFormDatabase.h"
#include "database/indexes/ConnectIndexes.h"
#include "database/schema/SchemaSteps.h"
#include "database/schema/UpdateDatabase.h"
#include "platform/firebird/Connection.h"
#include "platform/firebird/DatabaseFile.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/SqlScript.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

bool replaceFile(const QString& partial, const QString& target) {
  QFile::remove(target);
  if (QFile::rename(partial, target)) return true;
  std::fprintf(stderr, "tocarra_maketemplate: cannot write %s\n", qPrintable(target));
  return false;
}

// Runs the version chain on the file; the version it reached, or -1.
int upgrade(const QString& path) {
  TFormDatabase module;
  module.MainDatabase.setDatabaseName(QStringLiteral("localhost:") + path);
  resetErrorLevel();
  updateDatabase(module.MainDatabase, &getLogging(), nullptr, nullptr);
  const QVariant version = module.MainDatabase.selectValue(QStringLiteral("SELECT VERSION FROM VERSION"));
  module.MainDatabase.close(true);
  return version.isValid() ? version.toInt() : -1;
}

// Makes the indexes the program's first connect makes: the tests' copy starts where every
// later connect of the program starts, and a test does not make them again.
void indexAsTheFirstConnect(const QString& path) {
  platform::Connection database;
  database.setDatabaseName(path);
  database.open();
  makeConnectIndexes(database, getLogging());
  database.close(true);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 5) {
    std::fprintf(stderr, "usage: tocarra_maketemplate <script.sql> <version0.fdb> <template.fdb> <tests-template.fdb>\n");
    return 2;
  }
  const QString script = args[1];
  const QString version0 = QFileInfo(args[2]).absoluteFilePath();
  const QString target = QFileInfo(args[3]).absoluteFilePath();
  const QString testsTarget = QFileInfo(args[4]).absoluteFilePath();
  if (!qEnvironmentVariableIsEmpty("FIREBIRD_LOCK")) QDir().mkpath(qEnvironmentVariable("FIREBIRD_LOCK"));
  QDir().mkpath(QFileInfo(version0).absolutePath());
  QDir().mkpath(QFileInfo(target).absolutePath());
  QDir().mkpath(QFileInfo(testsTarget).absolutePath());
  const QString logPath = target + QStringLiteral(".log");
  QFile::remove(logPath);
  initLogging(logPath, 1, 0);

  const QString partial0 = version0 + QStringLiteral(".part");
  const QString partial = target + QStringLiteral(".part");
  const QString testsPartial = testsTarget + QStringLiteral(".part");
  QFile::remove(partial0);
  QFile::remove(partial);
  QFile::remove(testsPartial);
  try {
    platform::createDatabaseFromScript(partial, script, {}, false);
    platform::createDatabaseFromScript(partial0, script, {}, false);
  } catch (const platform::DatabaseError& e) {
    QFile::remove(partial0);
    QFile::remove(partial);
    std::fprintf(stderr, "tocarra_maketemplate: %s\n", e.what());
    return 1;
  }
  if (!replaceFile(partial0, version0)) return 1;
  QElapsedTimer timer;
  timer.start();
  int reached = -1;
  try {
    reached = upgrade(partial);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tocarra_maketemplate: %s\n", e.what());
  }
  if (reached != latestKnownSchemaVersion()) {
    QFile::remove(partial);
    std::fprintf(stderr, "tocarra_maketemplate: the version chain stopped at %d (expected %d); see %s\n", reached,
                 latestKnownSchemaVersion(), qPrintable(logPath));
    return 1;
  }
  std::printf("tocarra_maketemplate: schema version %d in %lld ms\n", reached, static_cast<long long>(timer.elapsed()));
  if (!QFile::copy(partial, testsPartial)) {
    QFile::remove(partial);
    std::fprintf(stderr, "tocarra_maketemplate: cannot write %s\n", qPrintable(testsPartial));
    return 1;
  }
  try {
    indexAsTheFirstConnect(testsPartial);
    platform::setForcedWrites(partial, true);
  } catch (const platform::DatabaseError& e) {
    QFile::remove(partial);
    QFile::remove(testsPartial);
    std::fprintf(stderr, "tocarra_maketemplate: %s\n", e.what());
    return 1;
  }
  return replaceFile(testsPartial, testsTarget) && replaceFile(partial, target) ? 0 : 1;
}
