// The online services where the lower layers reach them: the application object's makers,
// the repair's archive and the backup of a real database held open by the data module.

#include "DataModuleFixture.h"

#include "core/app/ServiceMakers.h"
#include "core/forms/TFormAbout.h"
#include "database/repair/CleanDatabase.h"
#include "online/OnlineServices.h"
#include "online/backup/IExportImport.h"
#include "online/mail/IMailService.h"
#include "zip/TestArchives.h"

class OnlineServicesTest : public DataModuleFixture {
 protected:
  void SetUp() override {
    DataModuleFixture::SetUp();
    registerOnlineServices();
  }
  void TearDown() override {
    serviceMakers() = ServiceMakers{};
    TFormAbout::setSuggestionsOpener({});
    DataModuleFixture::TearDown();
  }
  int count(const QString& sql) { return module->MainDatabase.selectValue(sql).toInt(); }
  void addPurchaser(const QString& ident) {
    module->MainDatabase.execute(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA) VALUES (?, 'Żuraw')"), {ident});
    module->MainDatabase.defaultTransaction().commit();
  }
};

TEST_F(OnlineServicesTest, TheApplicationObjectGetsBothMakers) {
  ASSERT_TRUE(serviceMakers().exportImport);
  ASSERT_TRUE(serviceMakers().mailService);
  ServiceHandle<IExportImport> backup = serviceMakers().exportImport(configuration.get(), &getLogging(), ini.get());
  ASSERT_NE(backup, nullptr);
  EXPECT_TRUE(backup->archiveName().startsWith(QStringLiteral("dane_Tocarra_")));
  ServiceHandle<IMailService> mail = serviceMakers().mailService(getLogging());
  ASSERT_NE(mail, nullptr);
  EXPECT_FALSE(mail->isValidAddress(QStringLiteral("  ")));
  // The About window offers the error report.
  TFormAbout about(nullptr, *configuration, getLogging(), QStringLiteral("jan@firma.pl"));
  EXPECT_TRUE(about.findChild<QWidget*>(QStringLiteral("lblZgloszenie"))->isEnabled());
}

TEST_F(OnlineServicesTest, TheRepairArchivesTheClosedDatabaseAsAZip) {
  if (againstServer()) GTEST_SKIP() << "only a database on this machine is repaired";
  TFormDatabase& m = connected();
  addPurchaser(QStringLiteral("K1"));
  m.disconnectDatabase(true);
  const QByteArray before = readFile(configuration->getWorkingDatabase());
  ASSERT_TRUE(cleanDatabaseOf(m)) << logLines().join(QLatin1Char('\n')).toStdString();
  const QStringList zips =
      QDir(configuration->getDataFolder()).entryList({QStringLiteral("dane_Tocarra_*.zip")}, QDir::Files);
  ASSERT_EQ(zips.size(), 1);
  const auto entries = readZip(configuration->getDataFolder() + zips[0]);
  ASSERT_EQ(entries.size(), 1);
  EXPECT_EQ(entries[0].first, QStringLiteral("Lumeno.fdb"));
  EXPECT_TRUE(entries[0].second == before);
  EXPECT_TRUE(logLines().join(QLatin1Char('\n')).contains(QStringLiteral("CZYSZCZENIE BAZY DANYCH. Dane zarchiwizowane: ") +
                                                          configuration->getDataFolder() + zips[0]));
}

TEST_F(OnlineServicesTest, AnOpenDatabaseIsBackedUpAndRestored) {
  if (againstServer()) GTEST_SKIP() << "only a database on this machine is backed up";
  TFormDatabase& m = connected();
  addPurchaser(QStringLiteral("K1"));
  ReleasePtr<IExportImport> backup = newExportImport(configuration.get(), &getLogging(), ini.get());
  const QString archive = home.filePath(QStringLiteral("kopia.zip"));
  QDir().mkpath(home.folder());
  ASSERT_TRUE(backup->exportTo(configuration->getWorkingDatabase(), archive));
  // The data module had let go of the file for the copy and holds it again.
  EXPECT_TRUE(m.MainDatabase.isOpen());
  addPurchaser(QStringLiteral("K2"));
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM KONTRAHENCI")), 2);

  ASSERT_TRUE(backup->importFrom(configuration->getWorkingDatabase(), archive));
  EXPECT_TRUE(m.MainDatabase.isOpen());
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM KONTRAHENCI")), 1);
  EXPECT_EQ(m.MainDatabase.selectValue(QStringLiteral("SELECT FIRMA FROM KONTRAHENCI")).toString(), QStringLiteral("Żuraw"));
  EXPECT_TRUE(boxes.boxes().empty());
}
