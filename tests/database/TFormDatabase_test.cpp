/*
 * Takes the data module through path lookup, connecting, failed opens, work on open tables and
 * teardown, with database files and INI entries prepared per test. A test usually arranges the INI
 * file and the replaceable database hooks first, since connecting reads them, then creates the
 * module and connects. Outcomes are read from several sides: the return value, the global error
 * level, the recorded message boxes, the log, and a second connection that sees only committed
 * rows. Error level, hooks and log outlast a single connect, so loops over cases reset what they
 * check.
 */
#include "DataModuleFixture.h"

#include "core/utils/Vclmethods.h"
#include "platform/system/Folders.h"
#include "platform/util/ScopeExit.h"

#include "LockedFolder.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTcpServer>

using platform::Dataset;

// Asking for the path has a side effect here: with nothing configured, the default is both
// returned and stored in the INI file. A configured path whose file is missing is treated
// differently and stays as it was.
TEST_F(DataModuleFixture, WithoutIniSectionAndDatabaseFileTheDefaultPathIsWrittenBack) {
  if (againstServer()) GTEST_SKIP() << "a rule of the embedded database";
  TFormDatabase& m = makeModule();
  EXPECT_EQ(m.getServerName(), QStringLiteral("localhost"));
  EXPECT_EQ(m.getDatabasePath(), configuration->getWorkingDatabase());
  EXPECT_EQ(ini->getString(QStringLiteral("Connection"), QStringLiteral("Database"), {}),
            configuration->getWorkingDatabase());
}

// A connect with nothing configured ends with two open connections, the business database and the
// working one, and with no box and no ERROR line.
TEST_F(DataModuleFixture, ConnectWithoutIniSectionOpensTheDefaultDatabaseAndTheTablesThatStayOpen) {
  TFormDatabase& m = connected();
  EXPECT_EQ(m.MainDatabase.databaseName(), businessName());
  EXPECT_TRUE(isStartupOk());
  EXPECT_TRUE(m.TempDatabase.isOpen());
  // The working database is the data folder's copy, not the program folder's file.
  EXPECT_EQ(m.TempDatabase.databaseName(), configuration->getDataFolder() + QStringLiteral("db/Lumenotmp.fdb"));
  // The name alone would not prove that the copy was made, so the file is looked for on disk as
  // well.
  EXPECT_TRUE(QFile::exists(configuration->getDataFolder() + QStringLiteral("db/Lumenotmp.fdb")));
  // These seven datasets are open as soon as the connect returns, so code may read them without
  // opening them first.
  for (const char* name : {"Numeracje", "Lumeno", "pozycje", "Q_Zlecenia", "Ksiega", "Tocarra", "WarunkiTocarrau"})
    EXPECT_TRUE(m.dataset(QString::fromLatin1(name))->isOpen()) << name;
  // The table Lumeno and the list Q_Lumeno are separate datasets: the first stays open, the second
  // waits until someone opens it.
  EXPECT_FALSE(m.dataset(QStringLiteral("Q_Lumeno"))->isOpen());
  EXPECT_TRUE(boxes.boxes().empty());
  EXPECT_TRUE(logLines().filter(QStringLiteral("ERROR")).isEmpty()) << logLines().join(QLatin1Char('\n')).toStdString();
}

// The INI file's path is checked only for a file of the embedded engine ("localhost" in
// any letter case, or no server): a missing one gives the default database for the run and
// the INI file keeps its path; a server's path is taken as read.
TEST_F(DataModuleFixture, AMissingConfiguredDatabaseGivesTheDefaultForTheRunAndStaysConfigured) {
  if (againstServer()) GTEST_SKIP() << "a rule of the embedded database";
  makeBusinessDatabase();
  TFormDatabase& m = makeModule();
  const QString missing = home.filePath(QStringLiteral("nie-ma.fdb"));
  const QString other = home.filePath(QStringLiteral("inna.fdb"));
  // Four bytes of text are enough, because the path lookup only asks whether the file exists and
  // does not open it.
  writeFile(other, "baza");
  struct Case {
    QString server;
    QString configured;
    QString expected;
  };
  // The first three rows fall back to the default, since an embedded file can be checked on this
  // disk. The same missing path with "serwer" comes back unchanged, and so does an embedded path
  // whose file exists.
  const Case cases[] = {{QStringLiteral("localhost"), missing, configuration->getWorkingDatabase()},
                        {QStringLiteral("LOCALHOST"), missing, configuration->getWorkingDatabase()},
                        {QString(), missing, configuration->getWorkingDatabase()},
                        {QStringLiteral("serwer"), missing, missing},
                        {QStringLiteral("localhost"), other, other}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.server.toStdString() + " " + c.configured.toStdString());
    ini->setString(QStringLiteral("Connection"), QStringLiteral("Server"), c.server);
    ini->setString(QStringLiteral("Connection"), QStringLiteral("Database"), c.configured);
    EXPECT_EQ(m.getDatabasePath(), c.expected);
    // Read after the lookup, because the lookup is what could have overwritten the entry; the
    // fallback is returned but not stored.
    EXPECT_EQ(ini->getString(QStringLiteral("Connection"), QStringLiteral("Database"), {}), c.configured);
  }
}

// An unmounted disk: the run says which file is missing and which database it opens, the
// log keeps it, and the next start looks for the configured file again.
TEST_F(DataModuleFixture, AMissingConfiguredDatabaseIsLoggedAndShownWithTheOneOpenedInstead) {
  if (againstServer()) GTEST_SKIP() << "a rule of the embedded database";
  makeBusinessDatabase();
  TFormDatabase& m = makeModule();
  // The folder "dysk" is not created either, so the whole path is absent, as it would be with the
  // disk gone.
  const QString missing = home.filePath(QStringLiteral("dysk/Lumeno.fdb"));
  ini->setString(QStringLiteral("Connection"), QStringLiteral("Database"), missing);
  // The fallback counts as a successful connect: the result is true, and the only sign for the
  // user is the warning box.
  EXPECT_TRUE(connectDatabaseFromIni());
  EXPECT_EQ(m.MainDatabase.databaseName(), businessName());
  // ASSERT rather than EXPECT, because the next lines index the first box and would read past the
  // end of an empty list.
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].icon, MessageBoxRequest::Icon::Warning);
  EXPECT_TRUE(boxes.boxes()[0].text.contains(missing));
  EXPECT_TRUE(boxes.boxes()[0].text.contains(configuration->getWorkingDatabase()));
  EXPECT_EQ(ini->getString(QStringLiteral("Connection"), QStringLiteral("Database"), {}), missing);
  EXPECT_EQ(logLines().filter(QStringLiteral("ERROR")).filter(missing).size(), 1);
}

// An unreachable server is reported at once with its own box, unlike a bad file, which only raises
// the level. The connect from the INI file gives up before the step that would start a service,
// although the address is on this machine.
TEST_F(DataModuleFixture, UnreachableServerShowsMessage24LowersTheStateAndTriesNothingElse) {
  // A port nobody listens on: take a free one and close it again.
  QTcpServer probe;
  ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
  const QString server = QStringLiteral("127.0.0.1/%1").arg(probe.serverPort());
  probe.close();
  int serviceStarts = 0;
  databaseHooks().startDatabaseServices = [&] { ++serviceStarts; };
  TFormDatabase& m = makeModule();
  ini->setString(QStringLiteral("Connection"), QStringLiteral("Server"), server);
  ini->setString(QStringLiteral("Connection"), QStringLiteral("Database"), QStringLiteral("/srv/db/lumeno.fdb"));
  EXPECT_FALSE(connectDatabaseFromIni());
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, getMessage(24).text);
  EXPECT_EQ(getErrorLevel(), 3);
  EXPECT_FALSE(m.MainDatabase.isOpen());
  EXPECT_EQ(serviceStarts, 0);
  // The server's path does not exist on this machine, yet the entry is kept: a failed connect must
  // not replace it with the default.
  EXPECT_EQ(ini->getString(QStringLiteral("Connection"), QStringLiteral("Database"), {}), QStringLiteral("/srv/db/lumeno.fdb"));
}

// A failed open starts the server's service only when a server on this machine did not
// answer: never for the embedded engine, whose files a service cannot bring back.
TEST_F(DataModuleFixture, AFailedOpenStartsTheServiceOnlyForAServerHereThatDoesNotAnswer) {
  QTcpServer probe;
  ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
  const QString silentServer = QStringLiteral("127.0.0.1/%1").arg(probe.serverPort());
  probe.close();
  int serviceStarts = 0;
  databaseHooks().startDatabaseServices = [&] { ++serviceStarts; };
  TFormDatabase& m = makeModule();
  struct Case {
    QString server;
    int starts;
  };
  // Both spellings of localhost and the empty name mean the embedded engine, so no start is
  // expected. Only the address with a port counts as a server, and its silence leads to exactly
  // one start.
  const Case cases[] = {{QStringLiteral("localhost"), 0}, {QStringLiteral("LocalHost"), 0}, {QString(), 0}, {silentServer, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.server.toStdString());
    serviceStarts = 0;
    // The level stays raised between cases; without the reset, the check for 3 would pass on what
    // the previous case left behind.
    resetErrorLevel();
    // The file brak.fdb is not created, so the embedded cases fail on a missing file and the last
    // one on the closed port.
    m.setDatabaseName(c.server, home.filePath(QStringLiteral("brak.fdb")));
    // True does not mean that the database is open, so that is checked separately on the next
    // line.
    EXPECT_TRUE(m.openAndCheckFormats());  // no repair asked for
    EXPECT_FALSE(m.MainDatabase.isOpen());
    EXPECT_EQ(serviceStarts, c.starts);
    EXPECT_EQ(getErrorLevel(), 3);
  }
}

// A file that is no database (garbage, cut short, empty) gives level 3, so the main window
// shows the connection message, not the one about a missing server.
TEST_F(DataModuleFixture, AnUnopenableDatabaseFileGivesLevel3AndTheConnectionMessage) {
  if (againstServer()) GTEST_SKIP() << "files of the embedded engine";
  makeBusinessDatabase();
  const QString path = configuration->getWorkingDatabase();
  // The intact bytes are kept because each pass overwrites the same file, and the shortened case
  // is cut from them.
  const QByteArray good = readFile(path);
  int serviceStarts = 0;
  databaseHooks().startDatabaseServices = [&] { ++serviceStarts; };
  // The shortened file keeps three pages of 8192 bytes, 24576 in all: its header is genuine but
  // the pages it refers to are gone. The other two have no valid header at all.
  const std::pair<const char*, QByteArray> cases[] = {
      {"garbage", QByteArray(64 * 1024, 'Z')}, {"cut short", good.left(3 * 8192)}, {"empty", QByteArray()}};
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    writeFile(path, bytes);
    // Clears the lines of the previous case, so that the log check at the end of the pass can only
    // be met by this one.
    clearLog();
    makeModule();
    EXPECT_FALSE(connectDatabaseFromIni());
    EXPECT_EQ(getErrorLevel(), 3);
    EXPECT_EQ(serviceStarts, 0);
    // The connect shows nothing itself; it leaves the level, from which getMessage(0) builds the
    // text.
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_TRUE(getMessage(0).text.startsWith(QStringLiteral("Program nie może nawiązać połączenia z bazą danych.")));
    EXPECT_FALSE(logLines().filter(QStringLiteral("TFormDatabase::openAndCheckFormats")).isEmpty());
    // The module goes before the next pass rewrites the database file, so that no connection still
    // holds it.
    module.reset();
  }
}

// What keeps the database away is told in the user's words with the path it concerns,
// instead of advice that means nothing here: a data folder that takes no file and a full
// disk at the first start (no database file yet), a file that is no database.
TEST_F(DataModuleFixture, TheConnectionMessageNamesTheCauseAndThePath) {
  if (againstServer()) GTEST_SKIP() << "files of the embedded engine";
  makeBusinessDatabase();
  const QString path = configuration->getWorkingDatabase();
  const QByteArray good = readFile(path);
  QByteArray forged = good.left(8192);  // the header page of a real database, then noise
  // A fixed seed gives the same noise on every run, so a failure can be repeated. With 40 pages of
  // it, the file is long enough not to look cut short.
  QRandomGenerator random(42);
  for (int i = 0; i < 40 * 8192; ++i) forged += static_cast<char>(random.bounded(256));
  // A data folder the program may not write: as root the connect runs as "nobody".
  LockedFolder readOnly(home.home().root());
  // This is the folder the message must name. It is made while the root can still be written, so
  // that what fails later is creating the database in it.
  const QString lockedData = readOnly.path() + QStringLiteral("Brenvik/Tocarra Zevra");
  QDir().mkpath(lockedData);

  struct Case {
    const char* condition;
    std::function<void()> arrange;
    bool locked;
    const char* says;
    QString where;
  };
  const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
  // The arrange functions run inside the loop, not here, and work on the same path one after
  // another. The damaged files come first; the full disk case then deletes the file, and the last
  // case moves to another data home. The expected place is the file when its content is bad, and
  // the folder when nothing can be written there.
  const std::vector<Case> cases = {
      {"garbage", [&] { writeFile(path, QByteArray(64 * 1024, 'Z')); }, false, "nie jest bazą danych programu", path},
      {"empty", [&] { writeFile(path, QByteArray()); }, false, "nie jest bazą danych programu", path},
      {"cut short", [&] { writeFile(path, good.left(3 * 8192)); }, false, "nie jest bazą danych programu", path},
      {"forged header", [&] { writeFile(path, forged); }, false, "nie jest bazą danych programu", path},
      {"full disk at the first start",
       [&] {
         // Without a file the program has to create one, which is when free space matters; the
         // probe then reports zero bytes for every path.
         QFile::remove(path);
         platform::setFreeSpaceProbe([](const QString&) { return qint64(0); });
       },
       false, "Brak wolnego miejsca na dysku", QFileInfo(path).absolutePath()},
      {"read-only data folder at the first start",
       [&] { qputenv("XDG_DATA_HOME", QFile::encodeName(readOnly.path())); }, true, "nie może zapisywać w folderze",
       lockedData},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.condition);
    c.arrange();
    // Runs at the end of each pass, also when it is left early, so a faked full disk or a
    // redirected data home cannot reach the next case.
    const platform::ScopeExit restore([&] {
      platform::setFreeSpaceProbe(nullptr);
      qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
    });
    makeModule();
    if (c.locked)
      readOnly.locked([] { return connectDatabaseFromIni(); });
    else
      connectDatabaseFromIni();
    EXPECT_EQ(getErrorLevel(), 3);
    const QString text = getMessage(0).text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Program nie może nawiązać połączenia z bazą danych.\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.says))) << text.toStdString();
    // The line breaks on both sides require the path to stand alone on its line. In the full disk
    // case the folder is also the beginning of the file's path, so a plain search would accept the
    // wrong one.
    EXPECT_TRUE(text.contains(QLatin1Char('\n') + c.where + QLatin1Char('\n'))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Administrator"))) << text.toStdString();
    module.reset();
  }
  // A cause is forgotten with the state: a later failure without one gets the general text.
  resetErrorLevel();
  // The same level 3, this time raised directly and with no cause recorded, must bring back the
  // general advice.
  raiseErrorLevel(3, 0);
  EXPECT_TRUE(getMessage(0).text.endsWith(QStringLiteral("Przeinstaluj/Aktualizuj).")));
}

// Against a server: a wrong password is a refused login, told once with the server's
// reason; no service is started, and the password shows neither in the box nor in the log.
TEST_F(DataModuleFixture, ARefusedLoginIsToldWithTheServersReasonAndNeverThePassword) {
  if (!againstServer()) GTEST_SKIP() << "needs a server";
  makeBusinessDatabase();
  const QString wrong = QStringLiteral("zle-haslo-7");
  // Written before the module connects, so the login it attempts uses this password; the text is
  // unusual enough to be searched for in the box and the log.
  ini->setString(QStringLiteral("Connection"), QStringLiteral("AdminPassword"), wrong);
  int serviceStarts = 0;
  databaseHooks().startDatabaseServices = [&] { ++serviceStarts; };
  makeModule();
  EXPECT_FALSE(connectDatabaseFromIni());
  EXPECT_EQ(getErrorLevel(), 3);
  // A server that refuses a login is running, so starting its service would not help.
  EXPECT_EQ(serviceStarts, 0);
  ASSERT_EQ(boxes.boxes().size(), 1u);
  const QString text = boxes.boxes()[0].text;
  EXPECT_TRUE(text.contains(QStringLiteral("odmówił logowania"))) << text.toStdString();
  // The server's own English sentence is carried inside the Polish message, so the reason is not
  // lost.
  EXPECT_TRUE(text.contains(QStringLiteral("Your user name and password are not defined"))) << text.toStdString();
  EXPECT_FALSE(text.contains(wrong));
  EXPECT_FALSE(logLines().join(QLatin1Char('\n')).contains(wrong));
}

// Both hooks are replaced by counters, so the test sees which of them a connect calls. The new
// database is far below the format limit, so only the upgrade may run; the case at the limit has
// its own test.
TEST_F(DataModuleFixture, ConnectRunsTheUpgradeHookAndRepairsOnlyAt255Formats) {
  makeBusinessDatabase();
  int upgrades = 0, repairs = 0;
  databaseHooks().updateDatabase = [&](platform::Connection& db, ILogging*, IConfiguration*, IIniFile*) {
    ++upgrades;
    // Returning the connection's state makes the connect fail if the upgrade were called before
    // the database is open.
    return db.isOpen();
  };
  databaseHooks().cleanDatabase = [&](TFormDatabase&) {
    ++repairs;
    return true;
  };
  TFormDatabase& m = makeModule();
  EXPECT_TRUE(connectDatabaseFromIni());
  EXPECT_EQ(upgrades, 1);
  EXPECT_EQ(repairs, 0);
  // A failing upgrade with the formats fine gives false without a repair.
  databaseHooks().updateDatabase = [&](platform::Connection&, ILogging*, IConfiguration*, IIniFile*) { return false; };
  // Connects the same module again with explicit arguments; the false result comes from the
  // upgrade hook alone, since nothing else has changed.
  EXPECT_FALSE(m.connectDatabase(m.getServerName(), m.getDatabasePath()));
  EXPECT_EQ(repairs, 0);
}

// The database opens, but KSIEGA is one of the tables that stay open, so opening it fails. That
// gives level 5, apart from the level 3 of a database that cannot be opened.
TEST_F(DataModuleFixture, AMissingTableRaisesLevel5AndClosesTheConnections) {
  makeBusinessDatabase();
  {
    auto c = openBusiness();
    c->execute(QStringLiteral("DROP TABLE KSIEGA"));
    c->close();
  }
  TFormDatabase& m = makeModule();
  EXPECT_FALSE(connectDatabaseFromIni());
  EXPECT_EQ(getErrorLevel(), 5);
  EXPECT_FALSE(m.MainDatabase.isOpen());
  // The working database has no fault of its own but is closed too, so a failed connect does not
  // leave the module half open.
  EXPECT_FALSE(m.TempDatabase.isOpen());
  EXPECT_TRUE(logLines().filter(QStringLiteral("ERROR")).filter(QStringLiteral("CommonCode\\database\\DatabaseF TFormDatabase::openDatabase ")).size() == 1);
}

// Teardown does two different things: it deletes the rows of the working tables and commits what
// is pending on the business connection.
TEST_F(DataModuleFixture, DestroyingTheModuleEmptiesTheWorkingTablesAndCommits) {
  TFormDatabase& m = connected();
  Dataset* items = m.dataset(QStringLiteral("pozycje"));
  items->append();
  items->setValue(QStringLiteral("NAZWA"), QStringLiteral("Usługa"));
  items->post();
  // Post only keeps the row in the dataset; applying writes it to the database, and the commit
  // makes it permanent. Without the commit, the row would vanish with the connection and the count
  // of 0 would prove nothing.
  items->applyUpdates();
  m.TempDatabase.defaultTransaction().commitRetaining();
  // This insert is left uncommitted, so the later count of 1 can only come from the module's
  // destructor.
  DataAccessI::useDynamic(QStringLiteral("INSERT INTO NUMERACJE (ID_NUMERACJI) VALUES (?)"), false, true,
                          {QStringLiteral("N1")});
  // Fetched before the reset, because the reference to the module is invalid afterwards.
  const QString working = m.workingDatabasePath();
  module.reset();
  platform::Connection check;
  check.setDatabaseName(working);
  check.open();
  EXPECT_EQ(check.selectValue(QStringLiteral("SELECT COUNT(*) FROM POZYCJE")).toInt(), 0);
  check.close();
  EXPECT_EQ(otherConnectionValue(QStringLiteral("SELECT COUNT(*) FROM NUMERACJE")).toInt(), 1);
}

TEST_F(DataModuleFixture, DestroyingADisconnectedModuleTouchesNothing) {
  makeModule();
  // Creating the module may log; clearing here leaves only the lines of its destruction to be
  // checked.
  clearLog();
  module.reset();
  EXPECT_TRUE(logLines().filter(QStringLiteral("ERROR")).isEmpty());
  EXPECT_TRUE(isStartupOk());
}

TEST_F(DataModuleFixture, WorkingItemRowGetsItsDefaultsAndTypedAmountsBecomeNumbers) {
  TFormDatabase& m = connected();
  Dataset* items = m.dataset(QStringLiteral("pozycje"));
  items->append();
  items->setValue(QStringLiteral("NAZWA"), QStringLiteral("Naprawa"));
  struct Case {
    const char* column;
    QString typed;
    double stored;
  };
  // Spaces and letters are dropped and a comma or a point is the decimal mark, so "1 234,50 zł"
  // becomes 1234.5. Only the first mark counts: "-3,25,1" becomes -3.251. Text without digits
  // gives 0.
  const Case cases[] = {{"NETTO", QStringLiteral("1 234,50 zł"), 1234.5}, {"BRUTTO", QStringLiteral("12.5"), 12.5},
                        {"RABATPR", QStringLiteral("abc"), 0.0},         {"NETTO_JEDN", QStringLiteral("-3,25,1"), -3.251},
                        {"KWOTAVAT", QStringLiteral("zł 7"), 7.0}};
  for (const Case& c : cases) {
    items->setText(QString::fromLatin1(c.column), c.typed);
    EXPECT_DOUBLE_EQ(items->asDouble(QString::fromLatin1(c.column)), c.stored) << c.column;
  }
  // NETTO held 1234.5 from the first case and is now set to null, so the 0 read after the post is
  // the default filled in for a null. ILOSC and JM were not set in this test and get 1 and "szt.".
  items->setValue(QStringLiteral("NETTO"), QVariant());
  items->post();
  EXPECT_DOUBLE_EQ(items->asDouble(QStringLiteral("ILOSC")), 1.0);
  EXPECT_EQ(items->asString(QStringLiteral("JM")), QStringLiteral("szt."));
  EXPECT_DOUBLE_EQ(items->asDouble(QStringLiteral("NETTO")), 0.0);
}

// No connection is needed, as the formats belong to the field definitions, which exist as soon as
// the module does.
TEST_F(DataModuleFixture, PrecisionCodesPickTheDisplayFormat) {
  TFormDatabase& m = makeModule();
  // Codes 0 to 4 give that many decimals, and others give two. Code 7 follows 4, so the format
  // must change from "#0.0000" to "#0.00": an unknown code sets the fallback and does not keep the
  // previous format.
  const std::pair<int, const char*> cases[] = {{0, "#0"}, {1, "#0.0"}, {2, "#0.00"}, {3, "#0.000"}, {4, "#0.0000"}, {7, "#0.00"}, {-1, "#0.00"}};
  for (const auto& [code, format] : cases) {
    m.setPrecision(code);
    EXPECT_EQ(m.dataset(QStringLiteral("pozycje"))->findFieldDef(QStringLiteral("NETTOPR"))->displayFormat, QLatin1String(format));
    EXPECT_EQ(m.dataset(QStringLiteral("L_Towary"))->findFieldDef(QStringLiteral("BRUTTO"))->displayFormat, QLatin1String(format));
  }
  // Columns outside the precision setting keep theirs.
  EXPECT_EQ(m.dataset(QStringLiteral("Q_Lumeno"))->findFieldDef(QStringLiteral("BRUTTO"))->displayFormat, QStringLiteral("#0.00"));
}

TEST_F(DataModuleFixture, PostingAWorkingChartRowCommitsTheBusinessConnection) {
  TFormDatabase& m = connected();
  DataAccessI::useDynamic(QStringLiteral("INSERT INTO NUMERACJE (ID_NUMERACJI) VALUES (?)"), false, true,
                          {QStringLiteral("N1")});
  // The starting point: the insert is pending and another connection cannot see it. Without this
  // check, the count of 1 below might come from the insert itself.
  EXPECT_EQ(otherConnectionValue(QStringLiteral("SELECT COUNT(*) FROM NUMERACJE")).toInt(), 0);
  auto chart = DataAccessI::newTable(DatasetKind::Wykresy);
  ASSERT_TRUE(chart);
  chart->append();
  chart->setInt(QStringLiteral("MIESIAC"), 3);
  chart->setDouble(QStringLiteral("KWOTA"), 12.5);
  // The row goes to a working table, but posting it also commits the business connection, so
  // business changes pending at that moment become permanent.
  chart->post();
  EXPECT_EQ(otherConnectionValue(QStringLiteral("SELECT COUNT(*) FROM NUMERACJE")).toInt(), 1);
  EXPECT_TRUE(m.dataset(QStringLiteral("Wykresy"))->isOpen());
}

TEST_F(DataModuleFixture, LoadPositionsBindsTheNumberAndRefusesNamesThatAreNoIdentifiers) {
  TFormDatabase& m = connected();
  DataAccessI::useDynamic(QStringLiteral("INSERT INTO WYST_POZYCJE (NR_LUMENO, LP, NAZWA) VALUES (?, 1, ?)"), false, true,
                          {QStringLiteral("FV 1/2017"), QStringLiteral("Część")});
  // An item of another invoice, whose number contains quotes. Loading FV 1/2017 must leave it out,
  // which is why one record is expected and not two.
  DataAccessI::useDynamic(QStringLiteral("INSERT INTO WYST_POZYCJE (NR_LUMENO, LP, NAZWA) VALUES (?, 1, ?)"), false, true,
                          {QStringLiteral("x' OR '1'='1"), QStringLiteral("Inna")});
  m.loadPositions(QStringLiteral("WYST_POZYCJE"), QStringLiteral("NR_LUMENO"), QStringLiteral("FV 1/2017"));
  Dataset* shown = m.dataset(QStringLiteral("wystawionePozycje"));
  EXPECT_EQ(shown->recordCount(), 1);
  EXPECT_EQ(shown->asString(QStringLiteral("NAZWA")), QStringLiteral("Część"));
  // Table and column names cannot be bound as parameters and become part of the statement's text,
  // so a name that is no plain identifier is refused with an exception.
  EXPECT_THROW(m.loadPositions(QStringLiteral("WYST_POZYCJE; DROP TABLE LUMENO"), QStringLiteral("NR_LUMENO"), {}),
               std::exception);
}

TEST_F(DataModuleFixture, ATableAt255FormatsIsRepairedOnceBeforeTheUpgrade) {
  makeBusinessDatabase();
  {
    // Every change of a table's columns gives it a new record format.
    auto db = openBusiness();
    db->execute(QStringLiteral("CREATE TABLE FORMATY (A INTEGER)"));
    db->defaultTransaction().commit();
    // Creating the table gives format 1 and each pass adds two, so 127 passes end at 1 + 2 * 127 =
    // 255, the highest number Firebird can give. Each change is committed because the next one
    // needs the column to exist or to be gone.
    for (int i = 0; i < 127; ++i) {
      db->execute(QStringLiteral("ALTER TABLE FORMATY ADD B INTEGER"));
      db->defaultTransaction().commit();
      db->execute(QStringLiteral("ALTER TABLE FORMATY DROP B"));
      db->defaultTransaction().commit();
    }
    // Below the limit no repair would be due and the rest of the test would mean nothing, so it
    // stops here.
    ASSERT_EQ(db->selectValue(QStringLiteral("SELECT MAX(RDB$FORMAT) FROM RDB$FORMATS")).toInt(), 255);
    db->close();
  }
  QStringList steps;
  databaseHooks().cleanDatabase = [&](TFormDatabase&) {
    steps << QStringLiteral("repair");
    return true;
  };
  databaseHooks().updateDatabase = [&](platform::Connection&, ILogging*, IConfiguration*, IIniFile*) {
    steps << QStringLiteral("upgrade");
    return true;
  };
  makeModule();
  EXPECT_TRUE(connectDatabaseFromIni());
  // The order matters: an upgrade that alters the full table would need another format, so room
  // has to be made first.
  EXPECT_EQ(steps, (QStringList{QStringLiteral("repair"), QStringLiteral("upgrade")}));
}

// The combo boxes that list a column of a table read it through the data module while it
// exists: trimmed, without empty values, ordered by the lower-cased value.
TEST_F(DataModuleFixture, CombosFilledFromATableReadTheColumnThroughTheDataModule) {
  connected();
  // The values cover the rules one by one: trailing spaces to trim, a capital letter for the
  // ordering, and a blank that is empty once trimmed.
  for (const char* ident : {"beta  ", "Alfa", "gamma", " "})
    DataAccessI::useDynamic(QStringLiteral("INSERT INTO GRUPYK (IDENT) VALUES (?)"), false, true,
                            {QString::fromUtf8(ident)});
  QComboBox combo;
  fillComboFromTable(&combo, QStringLiteral("GRUPYK"), QStringLiteral("IDENT"), QStringLiteral("BETA"));
  // Four rows went in and three come out, since the blank one is dropped.
  ASSERT_EQ(combo.count(), 3);
  EXPECT_EQ(combo.itemText(0), QStringLiteral("Alfa"));
  EXPECT_EQ(combo.itemText(1), QStringLiteral("beta"));
  EXPECT_EQ(combo.itemText(2), QStringLiteral("gamma"));
  // The wanted value was "BETA" and the entry is "beta", so the preselection ignores letter case.
  EXPECT_EQ(combo.currentText(), QStringLiteral("beta"));

  // A name that is no identifier reads nothing and is logged.
  QComboBox refused;
  // Unlike loadPositions, this does not throw: the caller gets an empty combo box and the reason
  // is only in the log.
  fillComboFromTable(&refused, QStringLiteral("GRUPYK; DROP TABLE GRUPYK"), QStringLiteral("IDENT"), {});
  EXPECT_EQ(refused.count(), 0);
  EXPECT_FALSE(logLines().filter(QStringLiteral("readTableColumn")).isEmpty());

  // Without a data module there is nothing to read from.
  module.reset();
  QComboBox after;
  // The call takes no module as an argument, so it has to notice by itself that none exists and
  // leave the box empty.
  fillComboFromTable(&after, QStringLiteral("GRUPYK"), QStringLiteral("IDENT"), {});
  EXPECT_EQ(after.count(), 0);
}
