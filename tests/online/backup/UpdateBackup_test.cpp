// The copy of the database before an update or a reset, and the archives of the close.

#include "RecordingBackup.h"
#include "TempHome.h"

#include "online/backup/ScheduledArchives.h"
#include "online/backup/UpdateBackup.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Runs UpdateBackup and ScheduledArchives against RecordingBackup instead of the real service. The
// fixture lays out a data folder, an archive folder and a database file; the recorder's exportTo
// really zips that file, so the copy tests can check both the recorded calls and what is left on
// disk. The schedule test needs no files, because the recorder only notes archive calls.
class UpdateBackupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = home.root() + QStringLiteral("/dane/");
    archives = home.root() + QStringLiteral("/archiwum/");
    // This also creates the data folder itself, which the fallback cases need as a place to write.
    QDir().mkpath(data + QStringLiteral("db"));
    QDir().mkpath(archives);
    database = data + QStringLiteral("db/Lumeno.fdb");
    writeFile(database, QByteArray(20000, 'F'));
  }

  TempHome home;
  RecordingBackup backup;
  QString data, archives, database;
};

TEST_F(UpdateBackupTest, TheCopyGoesToTheArchiveFolderOrElseTheDataFolder) {
  struct Case {
    const char* what;
    QString folderText;
    QString expectedFolder;
  };
  // Expected folders end with a slash because the path is compared with folder plus name; the
  // chopped case therefore proves that the slash is put back.
  const Case cases[] = {
      {"an archive folder", archives, archives},
      {"an archive folder without its slash", archives.chopped(1), archives},
      {"a folder that does not exist", home.root() + QStringLiteral("/brak/"), data},
      {"no folder", QString(), data},
      {"a file, not a folder", database, data},
  };
  for (const Case& c : cases) {
    // The recorder is shared by all cases, so without this the count of one export would fail from
    // the second case on.
    backup.exports.clear();
    const UpdateBackup copy = UpdateBackup::make(backup, c.folderText, data, database);
    EXPECT_EQ(copy.path, c.expectedFolder + backup.name) << c.what;
    EXPECT_TRUE(copy.ok) << c.what;
    ASSERT_EQ(backup.exports.size(), 1) << c.what;
    EXPECT_EQ(backup.exports[0], qMakePair(database, copy.path)) << c.what;
    // The first two cases expect the same path: a copy left behind would pass for today's, and the
    // second would export nothing.
    QFile::remove(copy.path);
  }
}

TEST_F(UpdateBackupTest, TodaysCopyIsKeptAndItsStateIsTold) {
  // Made once a day.
  const UpdateBackup first = UpdateBackup::make(backup, archives, data, database);
  ASSERT_TRUE(first.ok);
  const UpdateBackup second = UpdateBackup::make(backup, archives, data, database);
  EXPECT_TRUE(second.ok);
  EXPECT_EQ(second.path, first.path);
  EXPECT_EQ(backup.exports.size(), 1);
  EXPECT_TRUE(archiveHoldsDatabase(first.path, database));

  // A failing export, and a file of today's name that is no archive of the database, are
  // no copy.
  backup.name = QStringLiteral("dane_Tocarra_2017-03-02.zip");
  // The recorder notes a call before failing it, so this attempt still counts as the second
  // export. The new name matters too, as the earlier archive would be accepted as the day's copy.
  backup.failExport = true;
  EXPECT_FALSE(UpdateBackup::make(backup, archives, data, database).ok);
  backup.failExport = false;
  backup.name = QStringLiteral("dane_Tocarra_2017-03-03.zip");
  writeFile(archives + backup.name, "to nie jest archiwum");
  const UpdateBackup damaged = UpdateBackup::make(backup, archives, data, database);
  EXPECT_FALSE(damaged.ok);
  EXPECT_EQ(backup.exports.size(), 2);  // the file is there, so nothing was made
  EXPECT_FALSE(archiveHoldsDatabase(first.path, data + QStringLiteral("db/Inna.fdb")));
}

TEST(ScheduledArchives, TheLocalArchiveIsAlwaysAskedTheCloudsWhenTicked) {
  struct Case {
    const char* what;
    int local;
    int cloud;
    bool dropbox;
    bool google;
    // Expected in call order: local (kind 0), Dropbox (1), Google (2). A cloud choice counts from
    // zero, so its period is one higher: choice 2 gives period 3, and -1 gives 0. A local choice
    // is the period itself, except that -1 becomes 0.
    std::vector<std::pair<int, int>> calls;  // (period, kind)
  };
  const Case cases[] = {
      {"\"brak\"", 0, 0, false, false, {{0, 0}}},
      {"daily", 1, 0, false, false, {{1, 0}}},
      {"monthly", 3, 2, false, false, {{3, 0}}},
      {"none chosen", -1, -1, false, false, {{0, 0}}},
      {"Dropbox weekly", 2, 1, true, false, {{2, 0}, {2, 1}}},
      {"Dropbox daily beside a weekly local one", 2, 0, true, false, {{2, 0}, {1, 1}}},
      {"both clouds monthly", 0, 2, true, true, {{0, 0}, {3, 1}, {3, 2}}},
      {"Google without a cloud choice", 1, -1, false, true, {{1, 0}, {0, 2}}},
  };
  for (const Case& c : cases) {
    RecordingBackup backup;
    ScheduledArchives schedule;
    schedule.localChoice = c.local;
    schedule.localFolder = QStringLiteral("/archiwum/");
    schedule.cloudChoice = c.cloud;
    schedule.dropbox = c.dropbox;
    schedule.dropboxFolder = QStringLiteral("/dropbox/");
    schedule.google = c.google;
    schedule.googleFolder = QStringLiteral("/google/");
    schedule.run(backup, QStringLiteral("/dane/db/Lumeno.fdb"));
    // Must stop the test on a mismatch, since the loop below indexes the recorded calls by the
    // expected count.
    ASSERT_EQ(backup.archives.size(), c.calls.size()) << c.what;
    // Indexed by kind, so the order has to stay local, Dropbox, Google.
    const QString folders[] = {QStringLiteral("/archiwum/"), QStringLiteral("/dropbox/"), QStringLiteral("/google/")};
    for (std::size_t i = 0; i < c.calls.size(); ++i) {
      EXPECT_EQ(backup.archives[i].period, c.calls[i].first) << c.what << " call " << i;
      EXPECT_EQ(backup.archives[i].kind, c.calls[i].second) << c.what << " call " << i;
      EXPECT_EQ(backup.archives[i].folder, folders[c.calls[i].second]) << c.what;
      EXPECT_EQ(backup.archives[i].database, QStringLiteral("/dane/db/Lumeno.fdb")) << c.what;
    }
  }
}

}  // namespace
