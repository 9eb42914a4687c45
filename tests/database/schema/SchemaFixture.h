#pragma once

#include "ExpectedSchema.h"
#include "SchemaTestEdition.h"
#include "TestDatabase.h"

#include "core/config/Editions.h"
#include "core/errors/Errors.h"
#include "core/ini/IniFile.h"
#include "core/log/Logging.h"
#include "database/DataAccess.h"
#include "database/TFormDatabase.h"
#include "database/schema/SchemaChange.h"
#include "database/schema/SchemaSteps.h"
#include "database/schema/UpdateDatabase.h"
#include "database/schema/Keys.h"
#include "database/views/ReportViews.h"
#include "platform/firebird/Connection.h"
#include "platform/firebird/Statement.h"
#include "platform/text/Cp1250.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

// A copy of the version-0 template database in a temporary folder, a data module whose
// business connection points at it, and the service edition's configuration.
class SchemaFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString programFolder = home.home().root() + QStringLiteral("/program/");
    QDir().mkpath(programFolder + QStringLiteral("db"));
    configuration = schemaTestConfiguration(programFolder);
    logPath = home.filePath(QStringLiteral("test.log"));
    initLogging(logPath, 1, 1);
    ini = newIniFile(configuration->getIniPath(), getLogging());
    resetErrorLevel();
    databasePath = freshTemplate(QStringLiteral("Lumeno.fdb"));
    module = std::make_unique<TFormDatabase>();
    module->init(configuration.get(), ini.get(), &getLogging());
    module->MainDatabase.setDatabaseName(QStringLiteral("localhost:") + databasePath);
    module->MainDatabase.open();
    setSchemaDatabase(module->MainDatabase);
  }

  void TearDown() override {
    setSchemaRefresh(SchemaRefresh::Commit);
    module.reset();
  }

  // A copy of the version-0 template under the given file name.
  QString freshTemplate(const QString& fileName) {
    const QString path = home.filePath(fileName);
    QFile::remove(path);
    EXPECT_TRUE(QFile::copy(QStringLiteral(TOCARRA_TEMPLATE0_DB), path)) << "no version-0 template";
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
  }

  platform::Connection& db() { return module->MainDatabase; }

  // Puts the test's database at the latest version, as the chain leaves the version-0
  // template with this fixture's configuration: a copy of the file the build made that way
  // once, so that a test of what follows the chain does not run the whole chain again.
  void startAtLatestVersion() {
    db().close();
    QFile::remove(databasePath);
    ASSERT_TRUE(QFile::copy(QStringLiteral(TOCARRA_LATEST_SCHEMA_DB), databasePath)) << "no database at the latest version";
    QFile::setPermissions(databasePath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    db().open();
    setSchemaDatabase(db());
    ASSERT_EQ(version(), latestKnownSchemaVersion());
  }

  // The chain as the connect runs it, from a clean start-up error state.
  bool upgrade() {
    resetErrorLevel();
    return updateDatabase(db(), &getLogging(), configuration.get(), ini.get());
  }

  // The finished schema without its views and keys, so that a test can change tables the
  // way an older database has them.
  void withoutViewsAndKeys() {
    dropAllViews();
    dropConstraints();
    schemaCommit();
  }

  int viewCount() {
    return intValue(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$VIEW_BLR IS NOT NULL AND "
                                   "COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
  }
  int primaryKeyCount() {
    return intValue(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"));
  }

  void exec(const QString& sql, const QVariantList& params = {}) {
    db().execute(sql, params);
    db().defaultTransaction().commitRetaining();
  }
  QVariant value(const QString& sql, const QVariantList& params = {}) { return db().selectValue(sql, params); }
  int intValue(const QString& sql, const QVariantList& params = {}) { return value(sql, params).toInt(); }

  std::vector<platform::Row> rows(const QString& sql, const QVariantList& params = {}) {
    platform::Statement st(db());
    st.prepare(sql);
    st.open(params);
    std::vector<platform::Row> result;
    platform::Row row;
    while (st.fetch(row)) result.push_back(row);
    return result;
  }

  int version() { return intValue(QStringLiteral("SELECT VERSION FROM VERSION")); }
  void setVersion(int v) { exec(QStringLiteral("UPDATE VERSION SET VERSION = ?"), {v}); }

  // The character length of a text column, 0 when it is missing.
  int textLength(const QString& table, const QString& column) {
    return intValue(QStringLiteral("SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON "
                                   "F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = UPPER(?) AND "
                                   "R.RDB$FIELD_NAME = UPPER(?)"),
                    {table, column});
  }

  // What the database's schema has or lacks compared with the hand-written description
  // of the latest schema; empty when they agree.
  std::string differencesFromLatestSchema() {
    return schemaDifferences(expectedSchema(), describeSchema(db())).toStdString();
  }

  int userConstraints() {
    return intValue(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS R JOIN RDB$RELATIONS T ON "
                                   "T.RDB$RELATION_NAME = R.RDB$RELATION_NAME WHERE COALESCE(T.RDB$SYSTEM_FLAG, 0) = 0"));
  }

  QString logText() const { return platform::fromCp1250(readFile(logPath)); }

  TestDatabaseHome home;
  ReleasePtr<IConfiguration> configuration;
  ReleasePtr<IIniFile> ini;
  QString logPath;
  QString databasePath;
  std::unique_ptr<TFormDatabase> module;
};
