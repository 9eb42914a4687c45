// The data folder's copy of the working database: made, checked and made anew.
#include "DataModuleFixture.h"

#include "database/WorkingDatabase.h"

namespace {

class WorkingDatabase : public DataModuleFixture {
 protected:
  QString shipped() const { return configuration->getTemporaryDatabase(); }
  QString copy() const { return configuration->getDataFolder() + QStringLiteral("db/Lumenotmp.fdb"); }
  QStringList replacementLines() const {
    return logLines().filter(QStringLiteral("ERROR")).filter(QStringLiteral("is replaced by the program's copy"));
  }
  // A copy as an older program left it: its scratch rows, and the version it was made with.
  void makeCopyOfVersion(int version) {
    ASSERT_TRUE(QFile::copy(shipped(), copy()));
    platform::Connection c;
    c.setDatabaseName(copy());
    c.open();
    c.execute(QStringLiteral("INSERT INTO POZYCJE (NAZWA) VALUES ('pozostałość')"));
    if (version == 0)
      c.execute(QStringLiteral("DROP TABLE VERSION"));
    else
      c.execute(QStringLiteral("UPDATE VERSION SET VERSION = ?"), {version});
    c.close();
  }
  int scratchRows() const {
    platform::Connection c;
    c.setDatabaseName(copy());
    c.open();
    const int rows = c.selectValue(QStringLiteral("SELECT COUNT(*) FROM POZYCJE")).toInt();
    c.close();
    return rows;
  }
};

// A copy that will not open or that another program version made is replaced from the
// program folder, and the log says why; a good copy keeps what it holds.
TEST_F(WorkingDatabase, ADamagedOrOtherVersionCopyIsReplacedAndLogged) {
  struct Case {
    const char* name;
    std::function<void()> make;
    bool replaced;
  };
  const Case cases[] = {
      {"garbage", [&] { writeFile(copy(), QByteArray(40000, 'x')); }, true},
      {"empty", [&] { writeFile(copy(), QByteArray()); }, true},
      {"before versions", [&] { makeCopyOfVersion(0); }, true},
      {"another version", [&] { makeCopyOfVersion(kWorkingDatabaseVersion + 1); }, true},
      {"current", [&] { makeCopyOfVersion(kWorkingDatabaseVersion); }, false},
  };
  QDir().mkpath(QFileInfo(copy()).absolutePath());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(copy());
    clearLog();
    c.make();
    prepareWorkingDatabase(shipped(), copy(), getLogging());
    EXPECT_EQ(workingDatabaseVersion(copy()), kWorkingDatabaseVersion);
    EXPECT_EQ(replacementLines().size(), c.replaced ? 1 : 0) << logLines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(scratchRows(), c.replaced ? 0 : 1);
  }
}

// A damaged copy no longer blocks every start: the program connects with a fresh one.
TEST_F(WorkingDatabase, TheProgramConnectsOverADamagedCopy) {
  QDir().mkpath(QFileInfo(copy()).absolutePath());
  writeFile(copy(), QByteArray(40000, 'x'));
  makeBusinessDatabase();
  TFormDatabase& m = makeModule();
  EXPECT_TRUE(connectDatabaseFromIni());
  EXPECT_TRUE(isStartupOk());
  EXPECT_TRUE(m.TempDatabase.isOpen());
  EXPECT_EQ(replacementLines().size(), 1);
}

// The file the build ships carries the version the program expects.
TEST_F(WorkingDatabase, TheShippedFileCarriesTheProgramsVersion) {
  const QString built = qEnvironmentVariable("TOCARRA_PROGRAM_DIR") + QStringLiteral("/db/Lumenotmp.fdb");
  const QString probe = home.filePath(QStringLiteral("shipped.fdb"));
  ASSERT_TRUE(QFile::copy(built, probe));
  EXPECT_EQ(workingDatabaseVersion(probe), kWorkingDatabaseVersion);
}

}  // namespace
