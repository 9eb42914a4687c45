// The repair and the reset of the settings tab over a real business database: what they
// remove, what they keep, and that the run ends without writing over them.

#include "DataModuleFixture.h"
#include "RecordingBackup.h"

#include "core/app/RunEnd.h"
#include "core/print/LocalPrinters.h"
#include "core/print/PrintSettings.h"
#include "core/settings/Settings.h"
#include "database/repair/CleanDatabase.h"
#include "mainwindow/TFormMain.h"
#include "online/OnlineServices.h"
#include "online/backup/IExportImport.h"
#include "online/backup/UpdateBackup.h"
#include "platform/widgets/RadioGroup.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>

namespace {

// Presses the reset and repair buttons of a real main window and checks the files, the connection,
// the message boxes and the request to end the run. SetUp replaces the end of the process with a
// counter, so a test can go on after the program would have quit. A test connects the database,
// may store extra data, and calls start with the backup service it wants. present then tells which
// stored things are left, and lastBox what the user was told last.
class SettingsPageDatabaseTest : public DataModuleFixture {
 protected:
  void SetUp() override {
    DataModuleFixture::SetUp();
    // A fixed printer list keeps the window independent of the printers of the machine.
    LocalPrinters::setSource([] { return QStringList{QStringLiteral("Biuro")}; });
    runend::reset();
    runend::setTerminator([this] { ++terminated; });
    registerOnlineServices();
    databaseHooks().cleanDatabase = cleanDatabaseOf;
  }
  void TearDown() override {
    // The window goes first, while the module, the settings and the terminator it may still use
    // are in place.
    window.reset();
    runend::setTerminator({});
    runend::reset();
    LocalPrinters::setSource(nullptr);
    DataModuleFixture::TearDown();
  }

  // Builds a window over the fixture's present configuration and INI file. The reference holds
  // until the next start or until window is reset. Since settings is replaced before window, a
  // test that starts twice lets the earlier window go first.
  TFormMain& start(IExportImport* backup) {
    settings = newSettings(configuration->getSettingsFile());
    window = std::make_unique<TFormMain>();
    window->init(configuration.get(), nullptr, settings.get(), &getLogging(), nullptr, ini.get(), nullptr, &print,
                 backup);
    window->initializeProgram();
    return *window;
  }
  template <class T = QWidget>
  T* control(const char* name) const {
    // ASSERT cannot be used in a function that returns a value, so a wrong name is reported here
    // by EXPECT, before the caller uses the pointer.
    T* found = window->findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  // The stored data of the program a reset removes, made for the test.
  void storeData() {
    writeFile(configuration->getColumnsFolder() + QStringLiteral("Towary2.col"), "kolumny");
    writeFile(configuration->getPasswordFile(), "haslo");
    writeFile(configuration->getMailSettingsFile(), "poczta");
    writeFile(configuration->getSettingsFolder() + QStringLiteral("VatRate.xml"), "<stawki/>");
    // Differs on purpose from the "gotówką" that a first start shows, so a value that outlived the
    // reset would be noticed.
    ini->setString(QStringLiteral("Main"), QStringLiteral("FormaPl"), QStringLiteral("przelewem"));
  }
  // Lists bare file names, so a failed comparison shows which thing stayed. The archive lies in
  // the same data folder but is not looked for here, and an empty list therefore does not mean an
  // empty folder.
  QStringList present() const {
    QStringList there;
    const QString data = configuration->getDataFolder();
    for (const QString& path : {configuration->getIniPath(), configuration->getWorkingDatabase(),
                                data + QStringLiteral("Columns"), configuration->getPasswordFile(),
                                data + QStringLiteral("Settings"), configuration->getMailSettingsFile()})
      if (QFileInfo::exists(path)) there << QFileInfo(path).fileName();
    return there;
  }
  // Null when no box was shown. The pointer leads into the recorder's own list, so it should be
  // read before another box comes or the list is cleared.
  const MessageBoxRequest* lastBox() const { return boxes.boxes().empty() ? nullptr : &boxes.boxes().back(); }

  ReleasePtr<ISettings> settings;
  LumenoPrintSettings print;
  std::unique_ptr<TFormMain> window;
  int terminated = 0;
};

TEST_F(SettingsPageDatabaseTest, TheResetRemovesEveryStoredDatumAndTheNextStartIsAFirstStart) {
  connected();
  storeData();
  ReleasePtr<IExportImport> backup = newExportImport(configuration.get(), &getLogging(), ini.get());
  start(backup.get());
  const QString database = configuration->getWorkingDatabase();

  // "No" leaves everything as it was, the database connected.
  const QStringList before = present();
  boxes.setAnswer(MessageBoxRequest::Answer::No);
  control<QAbstractButton>("btnClearProgram")->click();
  EXPECT_EQ(present(), before);
  EXPECT_TRUE(DataAccessI::isConnected());
  // The archive is made after the question is answered, so a "No" leaves none behind.
  EXPECT_FALSE(QFile::exists(configuration->getDataFolder() + backup->archiveName()));
  EXPECT_EQ(terminated, 0);

  boxes.setAnswer(MessageBoxRequest::Answer::Yes);
  // Drops the boxes of the first press, so that index 0 below is the question of the second.
  boxes.clear();
  control<QAbstractButton>("btnClearProgram")->click();

  // Asked, archived, removed, told, and the run ends.
  ASSERT_GE(boxes.boxes().size(), 2u);
  EXPECT_EQ(boxes.boxes()[0].caption, QStringLiteral("UWAGA! TA OPERACJA WYCZYŚCI WSZYSTKIE DANE Z PROGRAMU!"));
  const QString archive = configuration->getDataFolder() + backup->archiveName();
  EXPECT_EQ(lastBox()->text, getMessage(25, archive).text);
  // One press asks for the end of the run exactly once.
  EXPECT_EQ(terminated, 1);
  EXPECT_EQ(present(), QStringList());
  EXPECT_FALSE(DataAccessI::isConnected());
  EXPECT_TRUE(archiveHoldsDatabase(archive, database));

  // Closing writes nothing back: no options, no column layouts, no settings.
  window->close();
  window.reset();
  EXPECT_EQ(present(), QStringList());

  // The next start puts a fresh database in place and finds the defaults of a first start.
  runend::reset();
  // The old INI object belonged to the deleted file. A new one is made first, then the database
  // and the module, and only then can the connection be opened.
  ini = newIniFile(configuration->getIniPath(), getLogging());
  makeBusinessDatabase();
  makeModule();
  ASSERT_TRUE(connectDatabaseFromIni());
  start(backup.get());
  EXPECT_EQ(control<RadioGroup>("rgArchiwizacja")->itemIndex(), 2);
  EXPECT_EQ(control<QLineEdit>("edtArchiwizacja")->text(), configuration->getDataFolder());
  EXPECT_EQ(control<QComboBox>("cbbColorPicker")->currentText(), QStringLiteral("kremowy"));
  EXPECT_EQ(control<QComboBox>("cbbVatRate")->currentText(), QStringLiteral("23"));
  EXPECT_EQ(control<QComboBox>("cbbWystawPaymentForm")->currentText(), QStringLiteral("gotówką"));
  EXPECT_FALSE(control<QAbstractButton>("checkPasswd")->isChecked());
}

TEST_F(SettingsPageDatabaseTest, WithoutASoundCopyTheResetDeletesNothingAndTheDatabaseComesBack) {
  connected();
  storeData();
  RecordingBackup failing;
  failing.failExport = true;
  start(&failing);
  const QStringList before = present();
  boxes.clear();
  control<QAbstractButton>("btnClearProgram")->click();
  // No answer was set in this test, so this also shows that the recorder's default let the press
  // go on as far as the export.
  ASSERT_EQ(failing.exports.size(), 1);
  ASSERT_NE(lastBox(), nullptr);
  EXPECT_EQ(lastBox()->icon, MessageBoxRequest::Icon::Error);
  EXPECT_TRUE(lastBox()->text.contains(QStringLiteral("żadne dane nie zostały usunięte")));
  // The list equals the one taken before the press: a failed copy stops the reset ahead of the
  // first deletion.
  EXPECT_EQ(present(), before);
  EXPECT_TRUE(DataAccessI::isConnected());
  EXPECT_EQ(terminated, 0);
  // The program goes on with its data.
  EXPECT_EQ(otherConnectionValue(QStringLiteral("SELECT COUNT(*) FROM RDB$DATABASE")).toInt(), 1);
}

TEST_F(SettingsPageDatabaseTest, AnIniFileThatCannotBeDeletedLeavesTheDatabaseAndEndsTheRun) {
  connected();
  ReleasePtr<IExportImport> backup = newExportImport(configuration.get(), &getLogging(), ini.get());
  start(backup.get());
  // A folder in the place of the INI file cannot be deleted as a file.
  const QString iniPath = configuration->getIniPath();
  QFile::remove(iniPath);
  QDir().mkpath(iniPath);
  writeFile(iniPath + QStringLiteral("/w_srodku"), "x");
  boxes.clear();
  control<QAbstractButton>("btnClearProgram")->click();
  const QString archive = configuration->getDataFolder() + backup->archiveName();
  ASSERT_NE(lastBox(), nullptr);
  // The message carries the archive's path, as the copy was already made when the deletion failed.
  EXPECT_EQ(lastBox()->text, getMessage(38, archive).text);
  EXPECT_TRUE(QFile::exists(configuration->getWorkingDatabase()));
  // The run ends although the database stayed. After a failed copy, in the test above, it goes on.
  EXPECT_EQ(terminated, 1);
}

TEST_F(SettingsPageDatabaseTest, TheRepairOfTheLocalDatabaseEndsTheRunWithoutWritingTheOptions) {
  connected();
  start(nullptr);
  boxes.clear();
  control<QAbstractButton>("btnRepairDatabase")->click();
  ASSERT_NE(lastBox(), nullptr);
  EXPECT_EQ(lastBox()->text, getMessage(90).text);
  EXPECT_TRUE(control("progressBarRepair")->isHidden());
  EXPECT_EQ(terminated, 1);
  window->close();
  // "brak" is the fallback handed to getString, so getting it back means that the key is not in
  // the INI file. Had closing the window written the options, the stored colour would come back
  // instead.
  EXPECT_EQ(ini->getString(QStringLiteral("Main"), QStringLiteral("PodswietlenieKolor"), QStringLiteral("brak")),
            QStringLiteral("brak"));
  EXPECT_EQ(ini->getString(QStringLiteral("Admin"), QStringLiteral("rgArchiwizacja"), QStringLiteral("brak")),
            QStringLiteral("brak"));
}

}  // namespace
