// The connection dialog's model on the real data module: a new database is stored only
// once it works, a failure leaves the old one in use, and the switch between the embedded
// engine and a server (the server half runs under the "server" label).

#include "DataModuleFixture.h"

#include "database/login/DatabaseLogin.h"
#include "platform/firebird/Connection.h"

namespace {

class DatabaseLoginTest : public DataModuleFixture {
 protected:
  // A business database at the path, with a mark in NUMERACJE that tells it apart, written
  // through the server (or the embedded engine).
  void makeMarkedDatabase(const QString& server, const QString& path, const QString& mark) {
    ASSERT_TRUE(copyTestDatabase(testBusinessDatabase(), path)) << path.toStdString();
    platform::Connection c;
    c.setDatabaseName(server + QLatin1Char(':') + path);
    c.setPassword(TestDatabaseHome::serverPassword());
    c.open();
    c.execute(QStringLiteral("INSERT INTO NUMERACJE (ID_NUMERACJI, FORMAT) VALUES (?, 'x')"), {mark});
    c.close();
  }
  // The mark of the database the data module has open.
  QString openMark() const {
    return module->MainDatabase.selectValue(QStringLiteral("SELECT FIRST 1 ID_NUMERACJI FROM NUMERACJE")).toString();
  }
  QString iniValue(const char* key) const {
    return ini->getString(QStringLiteral("Connection"), QString::fromLatin1(key), QStringLiteral("(brak)"));
  }

  QString server = TestDatabaseHome::server();
};

}  // namespace

TEST_F(DatabaseLoginTest, ANewDatabaseIsStoredOnceItWorks) {
  const QString first = home.filePath(QStringLiteral("Pierwsza.fdb"));
  const QString second = home.filePath(QStringLiteral("Druga.FDB"));
  makeMarkedDatabase(server, first, QStringLiteral("pierwsza"));
  makeMarkedDatabase(server, second, QStringLiteral("druga"));
  makeModule();
  DatabaseLogin login(configuration.get(), ini.get());
  ASSERT_TRUE(login.connectDatabase(server, first));
  EXPECT_EQ(openMark(), QStringLiteral("pierwsza"));
  ASSERT_TRUE(login.connectDatabase(server, second));
  EXPECT_EQ(openMark(), QStringLiteral("druga"));
  EXPECT_EQ(iniValue("Server"), server);
  EXPECT_EQ(iniValue("Database"), second);
  EXPECT_EQ(login.getDatabasePath(), second);
  EXPECT_TRUE(isStartupOk());
  EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(DatabaseLoginTest, AFailedConnectKeepsTheOldDatabaseOpenAndItsValues) {
  TFormDatabase& m = connected();
  const QString before = QString::fromLatin1(readFile(configuration->getIniPath()));
  const QString inUse = m.MainDatabase.databaseName();
  DatabaseLogin login(configuration.get(), ini.get());
  EXPECT_FALSE(login.connectDatabase(server, home.filePath(QStringLiteral("nie-ma/Lumeno.fdb"))));
  // The user learns why the new database failed, although the old one works again.
  ASSERT_FALSE(boxes.boxes().empty());
  EXPECT_TRUE(boxes.boxes().back().text.startsWith(QStringLiteral("Program nie może nawiązać połączenia z bazą danych.")))
      << boxes.boxes().back().text.toStdString();
  EXPECT_EQ(m.MainDatabase.databaseName(), inUse);
  EXPECT_TRUE(m.MainDatabase.isOpen());
  EXPECT_TRUE(m.dataset(QStringLiteral("Lumeno"))->isOpen());
  EXPECT_TRUE(isStartupOk());
  EXPECT_EQ(QString::fromLatin1(readFile(configuration->getIniPath())), before);
  EXPECT_EQ(login.getDatabasePath(), configuration->getWorkingDatabase());
}

TEST_F(DatabaseLoginTest, SwitchesFromTheEmbeddedEngineToTheServerAndBack) {
  if (!againstServer()) GTEST_SKIP() << "needs the Firebird server of the test script";
  const QString local = home.filePath(QStringLiteral("Lokalna.fdb"));
  const QString remote = home.filePath(QStringLiteral("Serwer.fdb"));
  makeMarkedDatabase(QStringLiteral("localhost"), local, QStringLiteral("lokalna"));
  makeMarkedDatabase(server, remote, QStringLiteral("na serwerze"));
  makeModule();
  DatabaseLogin login(configuration.get(), ini.get());
  struct Step {
    QString server;
    QString path;
    const char* mark;
  };
  const Step steps[] = {{QStringLiteral("localhost"), local, "lokalna"},
                        {server, remote, "na serwerze"},
                        {QStringLiteral("localhost"), local, "lokalna"}};
  for (const Step& step : steps) {
    ASSERT_TRUE(login.isHostReachable(step.server)) << step.mark;
    ASSERT_TRUE(login.connectDatabase(step.server, step.path)) << step.mark;
    EXPECT_EQ(openMark(), QString::fromUtf8(step.mark));
    EXPECT_EQ(module->MainDatabase.databaseName(), step.server + QLatin1Char(':') + step.path);
    EXPECT_EQ(iniValue("Server"), step.server);
    EXPECT_EQ(iniValue("Database"), step.path);
  }
  EXPECT_TRUE(boxes.boxes().empty());
}
