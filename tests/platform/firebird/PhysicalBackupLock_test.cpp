// The database held in the engine's physical backup state for a copy of its file: the file
// stays as it was while other connections write, the state always ends, and a state that
// another program began through a server is left to it.

#include "platform/firebird/PhysicalBackupLock.h"

#include "TestDatabase.h"

#include "platform/firebird/FbError.h"
#include "platform/firebird/HeaderPage.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using platform::headerpage::BackupState;

class PhysicalBackupLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto database = home.createDatabase(QStringLiteral("kopia.fdb"));
    database->execute(QStringLiteral("CREATE TABLE DANE (ID INTEGER, OPIS VARCHAR(500))"));
    database->defaultTransaction().commit();
    database->close();
  }

  bool throughServer() const { return !platform::Connection::isEmbeddedName(name()); }
  QString name() const { return home.databaseName(QStringLiteral("kopia.fdb")); }
  QString path() const { return home.filePath(QStringLiteral("kopia.fdb")); }
  QByteArray fileBytes() const {
    QFile file(path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  BackupState state() const { return platform::headerpage::backupState(fileBytes().constData()); }
  bool hasDelta() const { return QFile::exists(path() + QStringLiteral(".delta")); }
  int rows() {
    auto database = home.openDatabase(QStringLiteral("kopia.fdb"));
    return database->selectValue(QStringLiteral("SELECT COUNT(*) FROM DANE")).toInt();
  }
  void insertRows(platform::Connection& database, int count) {
    for (int i = 0; i < count; ++i)
      database.execute(QStringLiteral("INSERT INTO DANE (ID, OPIS) VALUES (?, ?)"), {i, QString(400, QLatin1Char('x'))});
    database.defaultTransaction().commit();
  }

  TestDatabaseHome home;
};

TEST_F(PhysicalBackupLockTest, TheFileStaysAsItWasWhileAnotherConnectionWrites) {
  auto writer = home.openDatabase(QStringLiteral("kopia.fdb"));
  insertRows(*writer, 100);
  platform::PhysicalBackupLock lock(name(), TestDatabaseHome::serverPassword());
  EXPECT_FALSE(lock.endedLeftover());
  EXPECT_EQ(state(), BackupState::Locked);
  EXPECT_TRUE(hasDelta());
  const qint64 page = platform::headerpage::pageSize(fileBytes().constData(), fileBytes().size());
  ASSERT_GT(page, 0);
  const QByteArray before = fileBytes();
  insertRows(*writer, 2000);
  // Every page but the header (where the engine keeps its counters) is as it was.
  EXPECT_TRUE(fileBytes().mid(page) == before.mid(page));
  lock.end();
  EXPECT_EQ(state(), BackupState::Normal);
  EXPECT_FALSE(hasDelta());
  EXPECT_EQ(rows(), 2100);
}

TEST_F(PhysicalBackupLockTest, TheStateEndsWhenTheLockGoesOnAnErrorsWay) {
  try {
    platform::PhysicalBackupLock lock(name(), TestDatabaseHome::serverPassword());
    ASSERT_EQ(state(), BackupState::Locked);
    throw std::runtime_error("the copy failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(state(), BackupState::Normal);
  EXPECT_FALSE(hasDelta());
}

// Through a server the state may be another program's copy under way: refused, and that
// state stays. The embedded engine is this process's own, so a state found is a leftover.
TEST_F(PhysicalBackupLockTest, AStateFoundIsRefusedThroughAServerAndEndedEmbedded) {
  auto other = home.openDatabase(QStringLiteral("kopia.fdb"));
  other->execute(QStringLiteral("ALTER DATABASE BEGIN BACKUP"));
  other->defaultTransaction().commit();
  ASSERT_EQ(state(), BackupState::Locked);
  if (throughServer()) {
    EXPECT_THROW(platform::PhysicalBackupLock(name(), TestDatabaseHome::serverPassword()), platform::DatabaseError);
    EXPECT_EQ(state(), BackupState::Locked);
    other->execute(QStringLiteral("ALTER DATABASE END BACKUP"));
    other->defaultTransaction().commit();
  } else {
    platform::PhysicalBackupLock lock(name(), TestDatabaseHome::serverPassword());
    EXPECT_TRUE(lock.endedLeftover());
    lock.end();
  }
  EXPECT_EQ(state(), BackupState::Normal);
  EXPECT_FALSE(hasDelta());
}

}  // namespace
