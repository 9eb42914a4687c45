// The restore worker: which entry of which archive becomes the database, and that nothing
// but a sound database ever replaces it.

#include "WorkerFixture.h"

#include "online/zip/ImportExecutor.h"

#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>

namespace {

struct RestoreCase {
  const char* name;
  QString backupName;                          // file name of the backup in the test folder
  QList<QPair<QString, QByteArray>> entries;   // for a zip backup made here
  int edition;
  bool restored;
  QList<int> messages;
};

class ImportExecutorTest : public WorkerFixture {};

TEST_F(ImportExecutorTest, TakesTheRightEntryOrRefusesWithTheRightMessage) {
  const QByteArray fresh = newDatabase;
  const QByteArray text = "to nie jest baza danych";
  const std::vector<RestoreCase> cases = {
      {"bare name as the export writes it", "kopia.zip", {{"Lumeno.fdb", fresh}}, 2, true, {}},
      {"in the folder db, Windows slash", "kopia.zip", {{"db\\Lumeno.fdb", fresh}}, 2, true, {}},
      {"in the folder db, forward slash", "kopia.zip", {{"inne.txt", text}, {"db/Lumeno.fdb", fresh}}, 2, true, {}},
      {"letter case of a Windows archive", "kopia.zip", {{"DB\\LUMENO.FDB", fresh}}, 2, true, {}},
      {"the bare name before db/", "kopia.zip", {{"db/Lumeno.fdb", text}, {"Lumeno.fdb", fresh}}, 2, true, {}},
      {"an older version's name", "kopia.zip", {{"Lumeno7.fdb", fresh}}, 2, true, {}},
      {"older names in their order", "kopia.zip", {{"Dalvenne.fdb", text}, {"db\\Lumeno8.fdb", fresh}}, 2, true, {}},
      {"older names not in the contracts edition", "kopia.zip", {{"Lumeno7.fdb", fresh}}, 4, false, {34}},
      {"extension in capitals", "X.ZIP", {{"Lumeno.fdb", fresh}}, 2, true, {}},
      {".zip inside the name", "backup.zip.old", {{"Lumeno.fdb", fresh}}, 2, true, {}},
      {"no database in the archive", "kopia.zip", {{"dane.txt", text}}, 2, false, {34}},
      {"a climbing name is not the database", "kopia.zip", {{"../Lumeno.fdb", fresh}}, 2, false, {34}},
      {"an entry that is no database", "kopia.zip", {{"Lumeno.fdb", text}}, 2, false, {33}},
      {"neither .zip nor .fdb", "data.txt", {{"Lumeno.fdb", fresh}}, 2, false, {32}},
  };
  for (const RestoreCase& c : cases) {
    SCOPED_TRACE(c.name);
    useEdition(c.edition);
    boxes.clear();
    const QString backup = folder() + c.backupName;
    ASSERT_TRUE(writeZip(backup, c.entries));
    const QByteArray expected = c.restored ? fresh : oldDatabase;
    EXPECT_EQ(importFrom(backup), c.restored);
    EXPECT_TRUE(readFile(database) == expected);
    EXPECT_EQ(messageIds(), c.messages);
    QFile::remove(backup);
  }
}

TEST_F(ImportExecutorTest, ADamagedArchiveChangesNothing) {
  const QString backup = folder() + QStringLiteral("kopia.zip");
  ASSERT_TRUE(writeZip(backup, {{QStringLiteral("Lumeno.fdb"), newDatabase}}));
  QByteArray bytes = readFile(backup);
  // A damaged byte inside the compressed data: the CRC (or the inflater) catches it.
  for (int i = 200; i < 260; ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
  writeFile(backup, bytes);
  EXPECT_FALSE(importFrom(backup));
  EXPECT_EQ(messageIds(), QList<int>{33});
  EXPECT_EQ(readFile(database), oldDatabase);
  // A cut archive cannot even be opened.
  boxes.clear();
  writeFile(backup, bytes.left(bytes.size() / 2));
  EXPECT_FALSE(importFrom(backup));
  EXPECT_EQ(messageIds(), QList<int>{33});
  EXPECT_EQ(readFile(database), oldDatabase);
  EXPECT_EQ(logText().count(QStringLiteral("ImportExecutor::importZip ")), 2);
  // Nothing is left beside the database.
  EXPECT_EQ(QDir(QFileInfo(database).absolutePath()).entryList(QDir::Files), QStringList{QStringLiteral("Lumeno.fdb")});
}

TEST_F(ImportExecutorTest, NamesInTheArchiveNeverDecideWhereAFileLands) {
  const QString backup = folder() + QStringLiteral("kopia.zip");
  ASSERT_TRUE(writeZip(backup, {{QStringLiteral("../x"), "outside"},
                                {QStringLiteral("../../y"), "outside"},
                                {QStringLiteral("Lumeno.fdb"), newDatabase}}));
  EXPECT_TRUE(importFrom(backup));
  EXPECT_EQ(readFile(database), newDatabase);
  QStringList written;
  QDirIterator files(home.root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (files.hasNext()) written << QFileInfo(files.next()).fileName();
  EXPECT_FALSE(written.contains(QStringLiteral("x")));
  EXPECT_FALSE(written.contains(QStringLiteral("y")));
  EXPECT_FALSE(QFile::exists(configuration->getTempFolder() + QStringLiteral("../x")));
}

TEST_F(ImportExecutorTest, AnArchiveOfTheZipProgramRestores) {
  const QString zipProgram = QStandardPaths::findExecutable(QStringLiteral("zip"));
  if (zipProgram.isEmpty()) GTEST_SKIP() << "the zip program is not installed";
  const QString source = folder() + QStringLiteral("src/Lumeno.fdb");
  QDir().mkpath(folder() + QStringLiteral("src/db"));
  writeFile(folder() + QStringLiteral("src/db/Lumeno.fdb"), newDatabase);
  const QString backup = folder() + QStringLiteral("infozip.zip");
  QProcess zip;
  zip.setWorkingDirectory(folder() + QStringLiteral("src"));
  zip.start(zipProgram, {QStringLiteral("-q"), QStringLiteral("-r"), backup, QStringLiteral("db")});
  ASSERT_TRUE(zip.waitForFinished(10000));
  ASSERT_EQ(zip.exitCode(), 0);
  EXPECT_TRUE(importFrom(backup));
  EXPECT_EQ(readFile(database), newDatabase);
  EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(ImportExecutorTest, ADatabaseFileIsCopiedOnlyWhenItIsOne) {
  const QString backup = folder() + QStringLiteral("stara.FDB");
  writeFile(backup, newDatabase);
  EXPECT_TRUE(importFrom(backup));
  EXPECT_EQ(readFile(database), newDatabase);
  EXPECT_EQ(readFile(backup), newDatabase);

  // A missing backup and a file that is no database both leave the database as it is.
  writeFile(database, oldDatabase);
  EXPECT_FALSE(importFrom(folder() + QStringLiteral("brak.fdb")));
  EXPECT_EQ(readFile(database), oldDatabase);
  writeFile(backup, "tekst");
  EXPECT_FALSE(importFrom(backup));
  EXPECT_EQ(readFile(database), oldDatabase);
  EXPECT_TRUE(boxes.boxes().empty());  // the caller reports a failed restore
  EXPECT_EQ(logText().count(QStringLiteral("ImportExecutor::importFdb ")), 2);
}

TEST(ImportEntries, CandidatesFollowTheEditionsRule) {
  EXPECT_EQ(ImportExecutor::candidateEntries(QStringLiteral("Lumeno.fdb"), 2),
            (QStringList{"Lumeno.fdb", "db/Lumeno.fdb", "db/Lumeno6.fdb", "db/Lumeno7.fdb", "db/Lumeno8.fdb",
                         "db/Dalvenne.fdb", "Lumeno6.fdb", "Lumeno7.fdb", "Lumeno8.fdb", "Dalvenne.fdb"}));
  EXPECT_EQ(ImportExecutor::candidateEntries(QStringLiteral("Kestrom.fdb"), 4),
            (QStringList{"Kestrom.fdb", "db/Kestrom.fdb"}));
}

}  // namespace
