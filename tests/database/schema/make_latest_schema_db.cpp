// Build step of the schema tests: the version-0 template brought to the latest schema
// version by the version chain, with the configuration the schema tests run it with. The
// tests that start from the latest version copy this file instead of running the whole chain
// again each; the tests of the chain itself still run it from version 0.
//   tocarra_make_latest_schema_db <version0.fdb> <latest.fdb>
// The file is written beside its target first, so a failed run leaves no half-made database.

#include "SchemaTestEdition.h"
#include "TempHome.h"

#include "core/errors/Errors.h"
#include "core/ini/IniFile.h"
#include "core/log/Logging.h"
#include "database/TFormDatabase.h"
#include "database/schema/SchemaChange.h"
#include "database/schema/SchemaSteps.h"
#include "database/schema/UpdateDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

int fail(const QString& text) {
  std::fprintf(stderr, "tocarra_make_latest_schema_db: %s\n", qPrintable(text));
  return 1;
}

// Runs the chain on the file as the schema tests' upgrade does; the version it reached, or -1.
int upgrade(const QString& path, const TempHome& home) {
  const QString programFolder = home.root() + QStringLiteral("/program/");
  QDir().mkpath(programFolder + QStringLiteral("db"));
  const auto configuration = schemaTestConfiguration(programFolder);
  initLogging(home.root() + QStringLiteral("/chain.log"), 1, 1);
  const auto ini = newIniFile(configuration->getIniPath(), getLogging());
  TFormDatabase module;
  module.init(configuration.get(), ini.get(), &getLogging());
  module.MainDatabase.setDatabaseName(QStringLiteral("localhost:") + path);
  module.MainDatabase.open();
  setSchemaDatabase(module.MainDatabase);
  resetErrorLevel();
  if (!updateDatabase(module.MainDatabase, &getLogging(), configuration.get(), ini.get())) {
    std::fprintf(stderr, "%s", readFile(home.root() + QStringLiteral("/chain.log")).constData());
    return -1;
  }
  const int reached = module.MainDatabase.selectValue(QStringLiteral("SELECT VERSION FROM VERSION")).toInt();
  module.MainDatabase.close(true);
  return reached;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: tocarra_make_latest_schema_db <version0.fdb> <latest.fdb>\n");
    return 2;
  }
  const QString version0 = QFileInfo(args[1]).absoluteFilePath();
  const QString target = QFileInfo(args[2]).absoluteFilePath();
  if (!qEnvironmentVariableIsEmpty("FIREBIRD_LOCK")) QDir().mkpath(qEnvironmentVariable("FIREBIRD_LOCK"));
  const TempHome home;
  const QString partial = target + QStringLiteral(".part");
  QFile::remove(partial);
  if (!QFile::copy(version0, partial)) return fail(QStringLiteral("cannot copy %1").arg(version0));
  QFile::setPermissions(partial, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  int reached = -1;
  try {
    reached = upgrade(partial, home);
  } catch (const std::exception& e) {
    fail(QString::fromUtf8(e.what()));
  }
  if (reached != latestKnownSchemaVersion()) {
    QFile::remove(partial);
    return fail(QStringLiteral("the version chain stopped at %1 (expected %2)").arg(reached).arg(latestKnownSchemaVersion()));
  }
  QFile::remove(target);
  if (!QFile::rename(partial, target)) return fail(QStringLiteral("cannot write %1").arg(target));
  return 0;
}
