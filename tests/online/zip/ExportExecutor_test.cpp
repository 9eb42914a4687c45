// The export worker: one deflated entry named as the database file, an existing archive
// updated, failures reported as message 31 and nothing half-written.

#include "WorkerFixture.h"

TEST_F(WorkerFixture, ExportWritesOneDeflatedEntryAndRemembersTheFolder) {
  const QString archive = folder() + QStringLiteral("kopie/dane_Tocarra_2017-12-18.zip");
  QDir().mkpath(folder() + QStringLiteral("kopie"));
  EXPECT_TRUE(exportTo(archive));
  const auto entries = readZip(archive);
  ASSERT_EQ(entries.size(), 1);
  EXPECT_EQ(entries[0].first, QStringLiteral("Lumeno.fdb"));
  EXPECT_EQ(entries[0].second, oldDatabase);
  EXPECT_EQ(compressionOf(archive, QStringLiteral("Lumeno.fdb")), 8);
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
  EXPECT_EQ(entries[1], (QPair<QString, QByteArray>{QStringLiteral("Lumeno.fdb"), newDatabase}));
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
  EXPECT_EQ(logText().count(QStringLiteral("CommonCode\\class\\ExportImport\\ExportExecutor ExportExecutor::execute ")), 3);
  EXPECT_TRUE(ini->getString(QStringLiteral("MainForm"), QStringLiteral("DatabaseDir"), {}).isEmpty());
}

TEST_F(WorkerFixture, AnEmptyArchivePathIsRefusedSilently) {
  EXPECT_FALSE(exportTo(QString()));
  EXPECT_TRUE(boxes.boxes().empty());
  EXPECT_TRUE(logText().isEmpty());
}
