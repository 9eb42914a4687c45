// The restore worker: which entry of which archive becomes the database, and that nothing
// but a sound database ever replaces it.

#include "WorkerFixture.h"

#include "online/zip/ImportExecutor.h"
#include "platform/system/Folders.h"
#include "platform/util/ScopeExit.h"

#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Backups of many kinds are built in the test folder and restored through importFrom; afterwards a
// test checks which database is in place, which messages were shown and which files lie beside it.
// The fixture supplies an old and a new database: the tag NOWA marks the new one, and a refused
// restore must leave the old one byte for byte. RestoreCase is one row of the first, table-driven
// test, whose backup is written as a zip whatever its file name says. The last test checks the
// list of entry names directly, without an archive.
struct RestoreCase {
  const char* name;
  QString backupName;                          // file name of the backup in the test folder
  QList<QPair<QString, QByteArray>> entries;   // for a zip backup made here
  int edition;
  bool restored;
  // Ids of the message boxes in the order shown; empty for a restore that succeeds.
  QList<int> messages;
};

class ImportExecutorTest : public WorkerFixture {};

TEST_F(ImportExecutorTest, TakesTheRightEntryOrRefusesWithTheRightMessage) {
  const QByteArray fresh = newDatabase;
  const QByteArray text = "to nie jest baza danych";
  // The text stands under a name that must lose, so a wrong choice would end in message 33 and not
  // in a restore. For example, db\Lumeno8.fdb is preferred to a bare Dalvenne.fdb. The messages
  // tell the stages apart: 32 the backup's own name is neither kind, 33 the entry found is no
  // database, 34 no entry has a fitting name. The file data.txt is a real zip with a good database
  // inside and is still refused, by its name.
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
    // Set on each pass, because one row switches to edition 4 and the rows after it need 2 again.
    useEdition(c.edition);
    boxes.clear();
    const QString backup = folder() + c.backupName;
    ASSERT_TRUE(writeZip(backup, c.entries));
    EXPECT_EQ(importFrom(backup), c.restored);
    // A refusal is checked on the whole content, as the tag alone would miss damage elsewhere.
    // Comparing inside EXPECT_TRUE keeps a failure from printing a whole database.
    if (c.restored)
      EXPECT_EQ(tagOf(database), QStringLiteral("NOWA"));
    else
      EXPECT_TRUE(readFile(database) == oldDatabase);
    EXPECT_EQ(messageIds(), c.messages);
    // Most rows use the same file name, so each has to start without the archive of the row
    // before.
    QFile::remove(backup);
  }
}

TEST_F(ImportExecutorTest, ADamagedArchiveChangesNothing) {
  const QString backup = folder() + QStringLiteral("kopia.zip");
  ASSERT_TRUE(writeZip(backup, {{QStringLiteral("Lumeno.fdb"), newDatabase}}));
  // The entry's local header takes 30 bytes and its name 10 more, so offset 200 lies well inside
  // the packed data. XOR with a value other than zero changes each of the 60 bytes. The directory
  // at the end of the archive stays whole, so the archive still opens and the damage shows only
  // while unpacking.
  QByteArray bytes = readFile(backup);
  // A damaged byte inside the compressed data: the CRC (or the inflater) catches it.
  for (int i = 200; i < 260; ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
  writeFile(backup, bytes);
  EXPECT_FALSE(importFrom(backup));
  EXPECT_EQ(messageIds(), QList<int>{33});
  EXPECT_EQ(readFile(database), oldDatabase);
  // A cut archive cannot even be opened.
  boxes.clear();
  // The first half lacks the central directory, which a zip keeps at its end.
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
  // The good entry comes last and the restore succeeds, so the climbing names are met in an
  // archive that is really used and not in one refused at once.
  ASSERT_TRUE(writeZip(backup, {{QStringLiteral("../x"), "outside"},
                                {QStringLiteral("../../y"), "outside"},
                                {QStringLiteral("Lumeno.fdb"), newDatabase}}));
  EXPECT_TRUE(importFrom(backup));
  EXPECT_EQ(tagOf(database), QStringLiteral("NOWA"));
  QStringList written;
  // Searches the whole test home, hidden files and subfolders included, because a file written
  // under a climbing name could land in any folder above the target.
  QDirIterator files(home.root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (files.hasNext()) written << QFileInfo(files.next()).fileName();
  EXPECT_FALSE(written.contains(QStringLiteral("x")));
  EXPECT_FALSE(written.contains(QStringLiteral("y")));
  // Where "../x" would end up if the entry were unpacked under its own name into the temp folder.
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
  // Run from inside src, so the archive stores db/Lumeno.fdb and not a longer path. With -r it
  // also gets an entry for the folder db itself, which the restore has to pass over.
  zip.setWorkingDirectory(folder() + QStringLiteral("src"));
  zip.start(zipProgram, {QStringLiteral("-q"), QStringLiteral("-r"), backup, QStringLiteral("db")});
  ASSERT_TRUE(zip.waitForFinished(10000));
  ASSERT_EQ(zip.exitCode(), 0);
  EXPECT_TRUE(importFrom(backup));
  EXPECT_EQ(tagOf(database), QStringLiteral("NOWA"));
  EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(ImportExecutorTest, ADatabaseFileIsCopiedOnlyWhenItIsOne) {
  const QString backup = folder() + QStringLiteral("stara.FDB");
  writeFile(backup, newDatabase);
  EXPECT_TRUE(importFrom(backup));
  EXPECT_EQ(tagOf(database), QStringLiteral("NOWA"));
  // The backup is copied, not moved: the user's file stays as it was.
  EXPECT_EQ(readFile(backup), newDatabase);

  // A missing backup and a file that is no database both leave the database as it is; the
  // caller reports a failed restore, the worker names what was wrong with the file.
  writeFile(database, oldDatabase);
  EXPECT_FALSE(importFrom(folder() + QStringLiteral("brak.fdb")));
  EXPECT_EQ(readFile(database), oldDatabase);
  EXPECT_TRUE(boxes.boxes().empty());
  writeFile(backup, "tekst");
  EXPECT_FALSE(importFrom(backup));
  EXPECT_EQ(readFile(database), oldDatabase);
  EXPECT_EQ(restoreFailureCauses(), QStringList{QStringLiteral("plik nie jest bazą danych programu")});
  // Both failures are logged, the missing file too, although that one showed no message.
  EXPECT_EQ(logText().count(QStringLiteral("ImportExecutor::importFdb ")), 2);
}

// Files that only look like a database: they are refused before anything replaces the
// database, with the cause in the message, and nothing of them stays beside it.
TEST_F(ImportExecutorTest, WhatOnlyLooksLikeADatabaseIsRefusedAndLeavesNothing) {
  // Real content is cut at page borders: one page is the header alone, four pages are 32768 bytes
  // of a true database. The noise adds 40 pages, 327680 bytes.
  const qsizetype page = 8192;
  const QByteArray pages = noise(40 * page);
  const QByteArray zeros(64 << 20, '\0');  // 64 MiB that pack into a few tens of KiB
  struct Case {
    const char* name;
    QString backupName;
    QByteArray bytes;
  };
  // In all rows but the empty entry the header page is genuine, so a look at the header alone
  // would accept them; the refusal needs a check of what follows. The rows of zeros also unpack to
  // more than 64 MiB from a small archive, and none of that may stay on the disk.
  const std::vector<Case> cases = {
      {"a real header page, then noise", "kopia.zip", newDatabase.left(page) + pages},
      {"the real first pages, then noise", "kopia.zip", newDatabase.left(4 * page) + pages},
      {"a header page, then zeros", "bomba.zip", newDatabase.left(page) + zeros},
      {"the real first pages, then zeros", "bomba.zip", newDatabase.left(4 * page) + zeros},
      {"an empty entry", "kopia.zip", QByteArray()},
      {"a database file of noise", "kopia.fdb", newDatabase.left(4 * page) + pages},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.clear();
    const QString backup = folder() + c.backupName;
    if (c.backupName.endsWith(QLatin1String(".zip")))
      ASSERT_TRUE(writeZip(backup, {{QStringLiteral("Lumeno.fdb"), c.bytes}}));
    else
      writeFile(backup, c.bytes);
    EXPECT_FALSE(importFrom(backup));
    EXPECT_TRUE(readFile(database) == oldDatabase);
    // Exactly one cause, and the same one for a zip and for a plain database file.
    EXPECT_EQ(restoreFailureCauses(), QStringList{QStringLiteral("plik nie jest bazą danych programu")});
    EXPECT_EQ(QDir(QFileInfo(database).absolutePath()).entryList(QDir::Files), QStringList{QStringLiteral("Lumeno.fdb")});
    QFile::remove(backup);
  }
}

// A database larger than the room on the disk is refused before a byte is unpacked.
TEST_F(ImportExecutorTest, ADatabaseLargerThanTheFreeSpaceIsRefusedBeforeUnpacking) {
  const QString backup = folder() + QStringLiteral("kopia.zip");
  ASSERT_TRUE(writeZip(backup, {{QStringLiteral("Lumeno.fdb"), newDatabase}}));
  writeFile(folder() + QStringLiteral("kopia.fdb"), newDatabase);
  // One byte too few for the database, the closest value that must still be refused.
  const qint64 free = newDatabase.size() - 1;
  platform::setFreeSpaceProbe([free](const QString&) { return free; });
  // The probe is global to the process. The guard puts the real one back on every way out, also
  // when an ASSERT leaves the test early; otherwise later tests would see the invented free space.
  const platform::ScopeExit realDisk([] { platform::setFreeSpaceProbe(nullptr); });
  for (const QString& name : {QStringLiteral("kopia.zip"), QStringLiteral("kopia.fdb")}) {
    SCOPED_TRACE(name.toStdString());
    boxes.clear();
    EXPECT_FALSE(importFrom(folder() + name));
    EXPECT_TRUE(readFile(database) == oldDatabase);
    // Has to be an ASSERT, because front() on an empty list is undefined.
    ASSERT_EQ(restoreFailureCauses().size(), 1);
    EXPECT_TRUE(restoreFailureCauses().front().startsWith(QStringLiteral("za mało miejsca na dysku")));
    EXPECT_EQ(QDir(QFileInfo(database).absolutePath()).entryList(QDir::Files), QStringList{QStringLiteral("Lumeno.fdb")});
  }
  // With room for it, the same backup restores.
  platform::setFreeSpaceProbe([free](const QString&) { return free + 1; });
  // Free space equal to the database's size is enough; no reserve beyond it is asked for.
  boxes.clear();
  EXPECT_TRUE(importFrom(backup));
  EXPECT_EQ(tagOf(database), QStringLiteral("NOWA"));
}

TEST(ImportEntries, CandidatesFollowTheEditionsRule) {
  // The order is the order of preference: the current name bare, then under db/, then the older
  // names, all of them under db/ before any bare one. Names are listed with a forward slash, so an
  // archive's db\Lumeno.fdb has to be matched regardless of the kind of slash. Edition 4 gets only
  // the first two.
  EXPECT_EQ(ImportExecutor::candidateEntries(QStringLiteral("Lumeno.fdb"), 2),
            (QStringList{"Lumeno.fdb", "db/Lumeno.fdb", "db/Lumeno6.fdb", "db/Lumeno7.fdb", "db/Lumeno8.fdb",
                         "db/Dalvenne.fdb", "Lumeno6.fdb", "Lumeno7.fdb", "Lumeno8.fdb", "Dalvenne.fdb"}));
  EXPECT_EQ(ImportExecutor::candidateEntries(QStringLiteral("Kestrom.fdb"), 4),
            (QStringList{"Kestrom.fdb", "db/Kestrom.fdb"}));
}

}  // namespace
