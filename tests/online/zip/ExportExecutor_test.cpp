// The export worker: one deflated entry named as the database file, copied while the
// database is in the engine's backup state, which ends on every way out; an existing
// archive updated, failures reported as message 31 and nothing half-written.

#include "WorkerFixture.h"

#include "platform/firebird/Connection.h"
#include "platform/firebird/HeaderPage.h"

namespace {

using platform::headerpage::BackupState;

// The backup state the database file records, and whether the engine's delta file is
// beside it: a database left in the state keeps writing into the delta for good.
BackupState backupStateOf(const QString& database) {
  const QByteArray head = readFile(database).left(platform::headerpage::kBackupStateFields);
  EXPECT_EQ(head.size(), platform::headerpage::kBackupStateFields);
  return head.size() == platform::headerpage::kBackupStateFields ? platform::headerpage::backupState(head.constData())
                                                                  : BackupState::Merging;
}

bool hasDelta(const QString& database) { return QFile::exists(database + QStringLiteral(".delta")); }

}  // namespace

TEST_F(WorkerFixture, ExportWritesOneDeflatedEntryAndRemembersTheFolder) {
  const QString archive = folder() + QStringLiteral("kopie/dane_Tocarra_2017-12-18.zip");
  QDir().mkpath(folder() + QStringLiteral("kopie"));
  QFile::setPermissions(database, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
  EXPECT_TRUE(exportTo(archive));
  const auto entries = readZip(archive);
  ASSERT_EQ(entries.size(), 1);
  EXPECT_EQ(entries[0].first, QStringLiteral("Lumeno.fdb"));
  EXPECT_EQ(tagOfBytes(entries[0].second), QStringLiteral("STARA"));
  EXPECT_EQ(compressionOf(archive, QStringLiteral("Lumeno.fdb")), 8);
  // An unzip gives the file the permissions the database file has.
  EXPECT_EQ(permissionsOf(archive, QStringLiteral("Lumeno.fdb")), 0640);
  EXPECT_EQ(backupStateOf(database), BackupState::Normal);
  EXPECT_FALSE(hasDelta(database));
  EXPECT_EQ(ini->getString(QStringLiteral("MainForm"), QStringLiteral("DatabaseDir"), {}), folder() + QStringLiteral("kopie/"));
  EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(WorkerFixture, ASecondExportToTheSameArchiveReplacesOnlyItsEntry) {
  const QString archive = folder() + QStringLiteral("kopia.zip");
  ASSERT_TRUE(writeZip(archive, {{QStringLiteral("notatki.txt"), "notatki"}, {QStringLiteral("Lumeno.fdb"), "stare"}}));
  EXPECT_TRUE(exportTo(archive));
  writeFile(database, newDatabase);
  EXPECT_TRUE(exportTo(archive));
  const auto entries = readZip(archive);
  ASSERT_EQ(entries.size(), 2);
  EXPECT_EQ(entries[0], (QPair<QString, QByteArray>{QStringLiteral("notatki.txt"), "notatki"}));
  EXPECT_EQ(entries[1].first, QStringLiteral("Lumeno.fdb"));
  EXPECT_EQ(tagOfBytes(entries[1].second), QStringLiteral("NOWA"));
}

TEST_F(WorkerFixture, AFailedExportShowsMessage31AndLeavesNoArchive) {
  struct Case {
    const char* name;
    QString source;
    QString archive;
  };
  const QString notAZip = folder() + QStringLiteral("notatka.zip");
  writeFile(notAZip, "to nie jest archiwum");
  const std::vector<Case> cases = {
      {"missing database file", folder() + QStringLiteral("brak.fdb"), folder() + QStringLiteral("a.zip")},
      {"missing folder", database, folder() + QStringLiteral("brak/a.zip")},
      {"a file that is no archive", database, notAZip},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.clear();
    EXPECT_FALSE(runWorker(1, c.source, c.archive));
    EXPECT_EQ(messageIds(), QList<int>{31});
  }
  EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("a.zip")));
  EXPECT_EQ(readFile(notAZip), QByteArray("to nie jest archiwum"));
  // The archives failed with the database in the backup state: it ended all the same.
  EXPECT_EQ(backupStateOf(database), BackupState::Normal);
  EXPECT_FALSE(hasDelta(database));
  EXPECT_EQ(logText().count(QStringLiteral("CommonCode\\class\\ExportImport\\ExportExecutor ExportExecutor::execute ")), 3);
  EXPECT_TRUE(ini->getString(QStringLiteral("MainForm"), QStringLiteral("DatabaseDir"), {}).isEmpty());
}

TEST_F(WorkerFixture, AnEmptyArchivePathIsRefusedSilently) {
  EXPECT_FALSE(exportTo(QString()));
  EXPECT_TRUE(boxes.boxes().empty());
  EXPECT_TRUE(logText().isEmpty());
}

// A run that stopped while it copied left the database in the backup state, writing into
// the delta: the next export ends that state (merging the delta) before it begins its own.
TEST_F(WorkerFixture, AnExportEndsTheBackupStateAnEarlierRunLeft) {
  {
    platform::Connection left;
    left.setDatabaseName(QStringLiteral("localhost:") + database);
    left.open();
    left.execute(QStringLiteral("ALTER DATABASE BEGIN BACKUP"));
    left.defaultTransaction().commit();
    left.execute(QStringLiteral("UPDATE SPRZEDAWCY SET IDENT = 'ZMIENIONA'"));
    left.close(true);
  }
  ASSERT_EQ(backupStateOf(database), BackupState::Locked);
  ASSERT_TRUE(hasDelta(database));
  const QString archive = folder() + QStringLiteral("kopia.zip");
  EXPECT_TRUE(exportTo(archive));
  EXPECT_EQ(tagOfBytes(readZip(archive).value(0).second), QStringLiteral("ZMIENIONA"));
  EXPECT_EQ(backupStateOf(database), BackupState::Normal);
  EXPECT_FALSE(hasDelta(database));
  EXPECT_EQ(tagOf(database), QStringLiteral("ZMIENIONA"));
  EXPECT_TRUE(logText().contains(QStringLiteral("the physical backup state an earlier run left was ended")));
  EXPECT_TRUE(boxes.boxes().empty());
}
