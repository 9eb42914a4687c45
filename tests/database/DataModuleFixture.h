#pragma once

#include "MessageBoxRecorder.h"
#include "TestDatabase.h"

#include "core/config/Editions.h"
#include "core/errors/Errors.h"
#include "core/ini/IniFile.h"
#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "database/DataAccess.h"
#include "database/DatabaseHooks.h"
#include "database/TFormDatabase.h"
#include "platform/firebird/SqlScript.h"
#include "platform/text/Cp1250.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

// A program folder with the working database, a data folder
// with a small business database at the default path, an INI file, a log, and the data
// module of the service edition.
class DataModuleFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    useTestHooks();
    const QString programFolder = home.home().root() + QStringLiteral("/program/");
    QDir().mkpath(programFolder + QStringLiteral("db"));
    configuration = newConfiguration(2, QStringLiteral("2017.2"), programFolder + QStringLiteral("tocarra"));
    ASSERT_TRUE(copyTestDatabase(testWorkingDatabase(), configuration->getTemporaryDatabase()));
    logPath = configuration->getDataFolder() + QStringLiteral("test.log");
    initLogging(logPath, 1, 1);
    ini = newIniFile(configuration->getIniPath(), getLogging());
    resetErrorLevel();
    if (againstServer()) {
      ini->setString(QStringLiteral("Connection"), QStringLiteral("Server"), TestDatabaseHome::server());
      ini->setString(QStringLiteral("Connection"), QStringLiteral("Database"), configuration->getWorkingDatabase());
      ini->setString(QStringLiteral("Connection"), QStringLiteral("AdminPassword"), TestDatabaseHome::serverPassword());
    }
  }

  // Whether the business database is reached through a real server (the "server" label).
  static bool againstServer() {
    return TestDatabaseHome::server().compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0;
  }
  // The business database's name as the tests reach it.
  QString businessName(const QString& path = {}) const {
    return TestDatabaseHome::server() + QLatin1Char(':') + (path.isEmpty() ? configuration->getWorkingDatabase() : path);
  }
  std::unique_ptr<platform::Connection> openBusiness() const {
    auto c = std::make_unique<platform::Connection>();
    c->setDatabaseName(businessName());
    c->setPassword(TestDatabaseHome::serverPassword());
    c->open();
    return c;
  }

  void TearDown() override {
    module.reset();
    useTestHooks();
  }

  // The core's server check, and no service start: tests have no service manager.
  static void useTestHooks() {
    databaseHooks() = defaultDatabaseHooks();
    databaseHooks().startDatabaseServices = nullptr;
  }

  // Makes the business database of the test schema (tests/database/business.sql) at the
  // default path.
  void makeBusinessDatabase(const QString& path = {}) {
    const QString target = path.isEmpty() ? configuration->getWorkingDatabase() : path;
    ASSERT_TRUE(copyTestDatabase(testBusinessDatabase(), target)) << target.toStdString();
  }

  TFormDatabase& makeModule() {
    module = std::make_unique<TFormDatabase>();
    module->init(configuration.get(), ini.get(), &getLogging());
    return *module;
  }

  // Makes everything and connects.
  TFormDatabase& connected() {
    makeBusinessDatabase();
    TFormDatabase& m = makeModule();
    EXPECT_TRUE(connectDatabaseFromIni());
    return m;
  }

  QStringList logLines() const {
    return platform::fromCp1250(readFile(logPath)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  }
  void clearLog() const { QFile::remove(logPath); }

  // Runs a statement through a second connection, as another program would see the data.
  QVariant otherConnectionValue(const QString& sql) {
    auto other = openBusiness();
    const QVariant v = other->selectValue(sql);
    other->close();
    return v;
  }

  // Runs statements through a second connection and commits them, as another program
  // working on the same database would.
  void asAnotherProgram(const QStringList& statements) {
    auto other = openBusiness();
    for (const QString& sql : statements) other->execute(sql);
    other->defaultTransaction().commit();
    other->close();
  }

  TestDatabaseHome home;
  MessageBoxRecorder boxes;
  ReleasePtr<IConfiguration> configuration;
  ReleasePtr<IIniFile> ini;
  QString logPath;
  std::unique_ptr<TFormDatabase> module;
};
