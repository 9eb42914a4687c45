#pragma once

// The program a records benchmark runs as: a temporary home with the edition's folders, the
// working database made from its script, the business database copied from the template,
// the log and the INI file. The benchmark fills the business database, then connects the
// data module to it. Both benchmark targets define TOCARRA_BENCHMARK_SOURCE_DIR and
// TOCARRA_TEMPLATE_DB.

#include "TestDatabase.h"

#include "core/config/Editions.h"
#include "core/ini/IniFile.h"
#include "core/log/Logging.h"
#include "database/DataAccess.h"
#include "database/DatabaseHooks.h"
#include "database/TFormDatabase.h"
#include "database/schema/UpdateDatabase.h"
#include "platform/firebird/SqlScript.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

struct BenchmarkProgram {
  BenchmarkProgram() {
    const QString programFolder = home.home().root() + QStringLiteral("/program/");
    QDir().mkpath(programFolder + QStringLiteral("db"));
    configuration = newConfiguration(2, QStringLiteral("2017.2"), programFolder + QStringLiteral("tocarra"));
    platform::createDatabaseFromScript(configuration->getTemporaryDatabase(),
                                       QStringLiteral(TOCARRA_BENCHMARK_SOURCE_DIR "/db/working/Lumenotmp.sql"), {},
                                       false);
    QDir().mkpath(QFileInfo(configuration->getWorkingDatabase()).absolutePath());
    QFile::copy(QStringLiteral(TOCARRA_TEMPLATE_DB), configuration->getWorkingDatabase());
    QFile::setPermissions(configuration->getWorkingDatabase(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    initLogging(configuration->getDataFolder() + QStringLiteral("logs"), 1, 0);
    ini = newIniFile(configuration->getIniPath(), getLogging());
  }

  // A connection of its own to the business database, for filling it.
  std::unique_ptr<platform::Connection> openBusiness() const {
    auto db = std::make_unique<platform::Connection>();
    db->setDatabaseName(configuration->getWorkingDatabase());
    db->open();
    return db;
  }

  // The data module on the business database (its schema brought up to date); false when
  // the database cannot be opened.
  bool connect(TFormDatabase& module) {
    databaseHooks().startDatabaseServices = nullptr;
    databaseHooks().updateDatabase = updateDatabase;
    module.init(configuration.get(), ini.get(), &getLogging());
    return connectDatabaseFromIni();
  }

  TestDatabaseHome home;
  ReleasePtr<IConfiguration> configuration;
  ReleasePtr<IIniFile> ini;
};
