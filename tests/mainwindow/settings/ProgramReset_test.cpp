// What the program reset removes, and that it stops before the database when the INI file
// stays.

#include "TempHome.h"

#include "mainwindow/settings/ProgramReset.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Runs removeStoredData over a full set of dummy files in a temporary home and compares what is
// left. SetUp makes all seven stored things, a test then removes or blocks some of them, and
// present reads the state back as one flag for each path. The expected lists depend on the order
// of those flags, with the INI file first and the database second.
class ProgramResetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString data = home.root() + QStringLiteral("/dane/");
    files.iniFile = data + QStringLiteral("Lumeno.ini");
    files.database = data + QStringLiteral("db/Lumeno.fdb");
    files.columnsFolder = data + QStringLiteral("Columns/");
    files.passwordFile = data + QStringLiteral("Lumeno8.dat");
    files.settingsFolder = data + QStringLiteral("Settings/");
    files.mailFile = data + QStringLiteral("mail.dat");
    files.legacyMailFile = home.root() + QStringLiteral("/program/haslo.ini");
    QDir().mkpath(data + QStringLiteral("db"));
    QDir().mkpath(home.root() + QStringLiteral("/program"));
    for (const QString& folder : {files.columnsFolder, files.settingsFolder}) QDir().mkpath(folder);
    for (const QString& file : {files.iniFile, files.database, files.passwordFile, files.mailFile, files.legacyMailFile,
                                files.columnsFolder + QStringLiteral("Towary2.col"),
                                files.settingsFolder + QStringLiteral("Settings.xml")})
      writeFile(file, "dane");
  }

  // Which of the stored things are still there, in the order of ProgramReset's members.
  QList<bool> present() const {
    QList<bool> there;
    for (const QString& path : {files.iniFile, files.database, files.columnsFolder, files.passwordFile,
                                files.settingsFolder, files.mailFile, files.legacyMailFile})
      there << QFileInfo::exists(path);
    return there;
  }

  TempHome home;
  ProgramReset files;
};

// A folder in the place of a file cannot be deleted as a file.
void blockWithFolder(const QString& path) {
  // The file has to go first, as no folder can be made where a file of that name lies. The file
  // put inside keeps the folder from being empty, so removing an empty folder would not get rid of
  // it either.
  QFile::remove(path);
  QDir().mkpath(path);
  writeFile(path + QStringLiteral("/w_srodku"), "x");
}

TEST_F(ProgramResetTest, EverythingStoredGoes) {
  EXPECT_TRUE(files.removeStoredData());
  EXPECT_EQ(present(), QList<bool>(7, false));
}

TEST_F(ProgramResetTest, WhatWasNeverThereIsNoFailureBeyondTheIniFileAndTheDatabase) {
  // The settings folder stays, so this run mixes things that are missing with things that must
  // still be removed.
  QDir(files.columnsFolder).removeRecursively();
  for (const QString& file : {files.passwordFile, files.mailFile, files.legacyMailFile}) QFile::remove(file);
  EXPECT_TRUE(files.removeStoredData());
  EXPECT_EQ(present(), QList<bool>(7, false));
}

TEST_F(ProgramResetTest, AnIniFileOrDatabaseThatStaysStopsTheReset) {
  const QList<bool> all(7, true);
  {
    SCOPED_TRACE("the INI file cannot be deleted");
    blockWithFolder(files.iniFile);
    EXPECT_FALSE(files.removeStoredData());
    EXPECT_EQ(present(), all);  // the database untouched, nothing else removed
    // Takes the blocking folder away and leaves nothing at the INI path, which is the state the
    // next case starts from.
    QDir(files.iniFile).removeRecursively();
  }
  {
    SCOPED_TRACE("the INI file is missing");
    // A missing INI file counts as a failure, unlike the missing password and mail files of the
    // test above.
    EXPECT_FALSE(files.removeStoredData());
    EXPECT_EQ(present(), (QList<bool>{false, true, true, true, true, true, true}));
    // Puts the INI file back so that the last case gets past it and reaches the database.
    writeFile(files.iniFile, "dane");
  }
  {
    SCOPED_TRACE("the database cannot be deleted");
    blockWithFolder(files.database);
    EXPECT_FALSE(files.removeStoredData());
    // The INI file had already been deleted when the database failed. The second flag is true
    // because of the folder standing there, and the five after it were not touched.
    EXPECT_EQ(present(), (QList<bool>{false, true, true, true, true, true, true}));
  }
}

}  // namespace
