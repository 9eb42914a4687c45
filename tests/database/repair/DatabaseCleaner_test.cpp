// The repair of the business database by backup and restore on the embedded engine.

#include "ViewsFixture.h"

#include "MessageBoxRecorder.h"
#include "core/messages/Messages.h"
#include "database/DatabaseHooks.h"
#include "database/repair/CleanDatabase.h"
#include "database/repair/DatabaseCleaner.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

class DatabaseRepair : public ViewsFixture {
 protected:
  void SetUp() override {
    ViewsFixture::SetUp();
    if (HasFatalFailure()) return;
    path = platform::Connection::attachTarget(db().databaseName());
    ini->setString(QStringLiteral("Connection"), QStringLiteral("Server"), QStringLiteral("localhost"));
    ini->setString(QStringLiteral("Connection"), QStringLiteral("Database"), path);
    // Stands in for the backup service's archive: a plain copy in the data folder.
    databaseHooks().archiveDatabase = [this](const QString& file, IConfiguration* config, ILogging*, IIniFile*) {
      archived << file;
      const QString copy = config->getDataFolder() + QStringLiteral("archiwum_") + QFileInfo(file).fileName();
      return QFile::copy(file, copy) ? copy : QString();
    };
  }
  void TearDown() override {
    databaseHooks().archiveDatabase = nullptr;
    databaseHooks().cleanDatabase = nullptr;
    databaseHooks().updateDatabase = nullptr;
    ViewsFixture::TearDown();
  }
  void polishData() {
    const QStringList names = {QStringLiteral("Zażółć gęślą jaźń"), QStringLiteral("ŻÓŁW Łódź sp. z o.o."),
                               QStringLiteral("Świętokrzyskie Śruby")};
    for (int i = 0; i < names.size(); ++i)
      insert(QStringLiteral("KONTRAHENCI"), {{"IDENT", QStringLiteral("K%1").arg(i)}, {"FIRMA", names[i]}, {"NIP", "123"}});
    for (int i = 0; i < 50; ++i)
      insert(QStringLiteral("LUMENO"), {{"NR_LUMENO", QStringLiteral("FV %1/2024").arg(i)},
                                        {"ID_KONTRAHENTA", QStringLiteral("K%1").arg(i % 3)},
                                        {"NETTO", 100.0 + i},
                                        {"UWAGI", QStringLiteral("Uwaga ąę %1").arg(i)}});
    db().defaultTransaction().commit();
  }
  // Row counts and a checksum of the contents of two tables.
  QString contents() {
    QStringList parts;
    parts << QString::number(intValue(QStringLiteral("SELECT COUNT(*) FROM KONTRAHENCI")))
          << QString::number(intValue(QStringLiteral("SELECT COUNT(*) FROM LUMENO")));
    QByteArray all;
    for (const char* sql : {"SELECT IDENT, FIRMA, NIP FROM KONTRAHENCI ORDER BY IDENT",
                            "SELECT NR_LUMENO, ID_KONTRAHENTA, NETTO, UWAGI FROM LUMENO ORDER BY NR_LUMENO"})
      for (const auto& r : rows(QLatin1String(sql)))
        for (const QVariant& v : r) all += v.toString().toUtf8() + '|';
    parts << QString::fromLatin1(QCryptographicHash::hash(all, QCryptographicHash::Sha256).toHex());
    return parts.join(QLatin1Char(' '));
  }
  int maxFormat() { return intValue(QStringLiteral("SELECT MAX(RDB$FORMAT) FROM RDB$FORMATS")); }
  QStringList leftovers() {
    QStringList found;
    for (const QString& f : {path + QStringLiteral(".old"), path + QStringLiteral(".restored"),
                             configuration->getTempFolder() + QStringLiteral("tmp_backup.fbk")})
      if (QFile::exists(f)) found << f;
    return found;
  }

  QString path;
  QStringList archived;
};

TEST_F(DatabaseRepair, RoundTripKeepsTheDataTheSchemaAndTheVersion) {
  polishData();
  const QString before = contents();
  ASSERT_TRUE(cleanDatabaseOf(*module));
  EXPECT_FALSE(db().isOpen());  // the connect sequence opens it again
  db().open();
  EXPECT_EQ(contents(), before);
  EXPECT_EQ(value(QStringLiteral("SELECT FIRMA FROM KONTRAHENCI WHERE IDENT = 'K0'")).toString(),
            QStringLiteral("Zażółć gęślą jaźń"));
  EXPECT_EQ(version(), kCurrentSchemaVersion);  // not set back: the chain does not run again over the data
  EXPECT_EQ(viewCount(), 27);
  EXPECT_EQ(primaryKeyCount(), 36);
  EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(QLatin1Char(' ')).toStdString();
  // The archive of the closed file, taken before the repair, stays in the data folder.
  EXPECT_EQ(archived, QStringList{path});
  EXPECT_TRUE(QFile::exists(configuration->getDataFolder() + QStringLiteral("archiwum_") + QFileInfo(path).fileName()));
  EXPECT_TRUE(logText().contains(QStringLiteral("CZYSZCZENIE BAZY DANYCH. Dane zarchiwizowane: ") +
                                 configuration->getDataFolder() + QStringLiteral("archiwum_")));
}

TEST_F(DatabaseRepair, NothingIsRebuiltWithoutAnArchive) {
  polishData();
  const QString before = contents();
  db().close(true);
  const QByteArray file = readFile(path);
  for (bool hookMissing : {false, true}) {
    if (hookMissing)
      databaseHooks().archiveDatabase = nullptr;
    else
      databaseHooks().archiveDatabase = [](const QString&, IConfiguration*, ILogging*, IIniFile*) { return QString(); };
    EXPECT_FALSE(cleanDatabaseOf(*module));
    EXPECT_EQ(readFile(path), file);
  }
  db().open();
  EXPECT_EQ(contents(), before);
  EXPECT_EQ(logText().count(QStringLiteral("the database could not be archived")), 2);
}

// The repair follows the connection's rule for the embedded engine, asked of the connection
// it repairs, whatever server the INI file names; a database behind a server, even one on
// this machine, is refused with message 94 and left as it is.
TEST_F(DatabaseRepair, OnlyADatabaseOfTheEmbeddedEngineIsRepaired) {
  struct Case {
    const char* connectionServer;
    const char* iniServer;
    bool repaired;
  };
  // Every spelling of the rule is a case of the rule's own test; one repair runs here.
  const Case cases[] = {{"serwer.firma.pl", "serwer.firma.pl", false},
                        {"127.0.0.1", "localhost", false},
                        {"LocalHost", "serwer.firma.pl", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.connectionServer);
    db().close();
    db().setDatabaseName(QString::fromLatin1(c.connectionServer) + QLatin1Char(':') + path);
    ini->setString(QStringLiteral("Connection"), QStringLiteral("Server"), QString::fromLatin1(c.iniServer));
    MessageBoxRecorder boxes;
    EXPECT_EQ(cleanDatabaseOf(*module), c.repaired);
    if (c.repaired) {
      EXPECT_TRUE(boxes.boxes().empty());
      continue;
    }
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, getMessage(94).text);
    // Left as it is: the file opens as before, with its version.
    db().setDatabaseName(QStringLiteral("localhost:") + path);
    db().open();
    EXPECT_EQ(version(), kCurrentSchemaVersion);
  }
  EXPECT_EQ(archived, QStringList{path});  // archived once: by the one repair that ran
}

TEST_F(DatabaseRepair, AFailedBackupLeavesTheOldFileInPlace) {
  db().close(true);
  // Not a database: the backup fails, nothing is restored and the file stays as it was.
  const QString broken = home.filePath(QStringLiteral("uszkodzona.fdb"));
  writeFile(broken, QByteArray(16384, 'x'));
  platform::Connection connection;
  connection.setDatabaseName(QStringLiteral("localhost:") + broken);
  ReleasePtr<IDatabaseCleaner> cleaner = newDatabaseCleaner(&getLogging(), configuration.get());
  EXPECT_FALSE(cleaner->repairDatabase(connection));
  EXPECT_EQ(readFile(broken), QByteArray(16384, 'x'));
  EXPECT_FALSE(QFile::exists(broken + QStringLiteral(".restored")));
  EXPECT_FALSE(QFile::exists(configuration->getTempFolder() + QStringLiteral("tmp_backup.fbk")));
  EXPECT_TRUE(logText().contains(
      QStringLiteral("CommonCode\\database\\DatabaseCleaner\\ADatabaseCleaner ADatabaseCleaner::repairDatabase ")));
  // A remote database is never touched.
  connection.setDatabaseName(QStringLiteral("serwer:/dane/Lumeno.fdb"));
  EXPECT_FALSE(cleaner->repairDatabase(connection));
}

TEST_F(DatabaseRepair, ATableAt255RecordFormatsIsRepairedBeforeTheUpgrade) {
  polishData();
  exec(QStringLiteral("CREATE TABLE FORMATY (A INTEGER)"));
  exec(QStringLiteral("INSERT INTO FORMATY (A) VALUES (1)"));
  db().defaultTransaction().commit();
  // Every change of the table's layout gives it a new record format.
  for (int i = 0; maxFormat() < 255; ++i) {
    exec(i % 2 == 0 ? QStringLiteral("ALTER TABLE FORMATY ADD B INTEGER") : QStringLiteral("ALTER TABLE FORMATY DROP B"));
    db().defaultTransaction().commit();
  }
  ASSERT_EQ(maxFormat(), 255);
  const QString before = contents();
  db().close(true);

  // The connect also opens the working database, made from the one in the program folder.
  ASSERT_TRUE(copyTestDatabase(testWorkingDatabase(), configuration->getProgramFolder() + QStringLiteral("db/Lumenotmp.fdb")));
  databaseHooks().cleanDatabase = cleanDatabaseOf;
  databaseHooks().updateDatabase = updateDatabase;
  EXPECT_TRUE(module->connectDatabase(QStringLiteral("localhost"), path)) << logText().toStdString();
  EXPECT_LT(maxFormat(), 255);
  EXPECT_EQ(contents(), before);
  EXPECT_EQ(version(), kCurrentSchemaVersion);
  EXPECT_EQ(logText().count(QStringLiteral("CZYSZCZENIE BAZY DANYCH")), 1);
}
