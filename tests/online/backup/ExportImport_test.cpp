// The backup service: archive names, the safety copy before a restore, the scheduled
// archives and their dates, and the UI that keeps painting while a worker runs.

#include "WorkerFixture.h"

#include "core/app/Weakmethods.h"
#include "online/backup/ExportImport.h"
#include "online/progress/TProgressBarForm.h"
#include "platform/util/ScopeExit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <iostream>
#include <utility>

#include <sys/stat.h>

namespace {

const QString kAdmin = QStringLiteral("Admin");

class ExportImportTest : public WorkerFixture {
 protected:
  void SetUp() override {
    WorkerFixture::SetUp();
    setCurrentDateTime(QDateTime(QDate(2017, 12, 18), QTime(10, 30, 15)));
    service = newExportImport(configuration.get(), &getLogging(), ini.get());
  }
  void TearDown() override { setCurrentDateTime(std::nullopt); }

  QStringList zipsIn(const QString& folder) const {
    return QDir(folder).entryList({QStringLiteral("*.zip")}, QDir::Files, QDir::Name);
  }

  ReleasePtr<IExportImport> service;
};

TEST_F(ExportImportTest, ArchiveNamesCarryTheShortNameAndTheDate) {
  EXPECT_EQ(service->archiveName(), QStringLiteral("dane_Tocarra_2017-12-18.zip"));
  const QString folder = configuration->getDataFolder();
  EXPECT_EQ(uniqueArchivePath(folder, service->archiveName()), folder + QStringLiteral("dane_Tocarra_2017-12-18_103015.zip"));
  writeFile(folder + QStringLiteral("dane_Tocarra_2017-12-18_103015.zip"), "x");
  writeFile(folder + QStringLiteral("dane_Tocarra_2017-12-18_103015_2.zip"), "x");
  EXPECT_EQ(uniqueArchivePath(folder.chopped(1), service->archiveName()),
            folder + QStringLiteral("dane_Tocarra_2017-12-18_103015_3.zip"));
}

TEST_F(ExportImportTest, ARestoreKeepsEverySafetyCopy) {
  const QString backup = folder() + QStringLiteral("kopia.zip");
  ASSERT_TRUE(writeZip(backup, {{QStringLiteral("Lumeno.fdb"), newDatabase}}));
  EXPECT_TRUE(service->importFrom(database, backup));
  EXPECT_EQ(tagOf(database), QStringLiteral("NOWA"));
  // The same day, once more: the first safety copy (the data before any restore) stays.
  setCurrentDateTime(QDateTime(QDate(2017, 12, 18), QTime(10, 30, 15)));
  EXPECT_TRUE(service->importFrom(database, backup));
  const QString data = configuration->getDataFolder();
  ASSERT_EQ(zipsIn(data), (QStringList{"dane_Tocarra_2017-12-18_103015.zip", "dane_Tocarra_2017-12-18_103015_2.zip"}));
  EXPECT_EQ(tagOfBytes(readZip(data + zipsIn(data)[0]).value(0).second), QStringLiteral("STARA"));
  EXPECT_EQ(tagOfBytes(readZip(data + zipsIn(data)[1]).value(0).second), QStringLiteral("NOWA"));
  // A scheduled archive of the same day never lands on a safety copy.
  service->archive(database, QString(), 1, 0);
  EXPECT_EQ(zipsIn(data).size(), 3);
  EXPECT_EQ(tagOfBytes(readZip(data + QStringLiteral("dane_Tocarra_2017-12-18.zip")).value(0).second),
            QStringLiteral("NOWA"));
  EXPECT_EQ(tagOfBytes(readZip(data + QStringLiteral("dane_Tocarra_2017-12-18_103015.zip")).value(0).second),
            QStringLiteral("STARA"));
  EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(ExportImportTest, RestoreEdges) {
  // The backup is the database itself: nothing to do.
  EXPECT_TRUE(service->importFrom(database, database));
  // No database path: nothing happens and nothing is shown.
  EXPECT_FALSE(service->importFrom(QString(), folder() + QStringLiteral("kopia.zip")));
  EXPECT_TRUE(boxes.boxes().empty());
  EXPECT_TRUE(zipsIn(configuration->getDataFolder()).isEmpty());
  EXPECT_EQ(readFile(database), oldDatabase);
}

TEST_F(ExportImportTest, AFailedSafetyCopyAsksBeforeTheRestore) {
  const QString backup = folder() + QStringLiteral("kopia.fdb");
  writeFile(backup, newDatabase);
  QFile::remove(database);  // nothing to copy: the safety copy fails
  for (auto answer : {MessageBoxRequest::Answer::No, MessageBoxRequest::Answer::Yes}) {
    MessageBoxRecorder asked(answer);
    const bool yes = answer == MessageBoxRequest::Answer::Yes;
    EXPECT_EQ(service->importFrom(database, backup), yes);
    ASSERT_EQ(asked.boxes().size(), 2u);
    EXPECT_EQ(asked.boxes()[0].text, getMessage(31).text);
    EXPECT_TRUE(asked.boxes()[1].text.startsWith(QStringLiteral("Uwaga! Tworzenie kopii bieżących danych nie powiodło się.")));
    EXPECT_EQ(asked.boxes()[1].defaultButton, MessageBoxRequest::Answer::No);
    EXPECT_EQ(QFile::exists(database), yes);
  }
}

// The safety copy is made only once the backup has passed its checks: a refused backup
// (an empty archive, one without the database, one that only looks like a database, no
// archive at all) leaves no copy, the database as it was and nothing beside it.
TEST_F(ExportImportTest, ARefusedBackupLeavesNoSafetyCopy) {
  const QString empty = folder() + QStringLiteral("pusty.zip");
  writeFile(empty, QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));  // an archive of no entries
  const QString withoutDatabase = folder() + QStringLiteral("bez_bazy.zip");
  ASSERT_TRUE(writeZip(withoutDatabase, {{QStringLiteral("notatki.txt"), "notatki"}}));
  const QString forged = folder() + QStringLiteral("podrobiona.zip");
  ASSERT_TRUE(writeZip(forged, {{QStringLiteral("Lumeno.fdb"), newDatabase.left(4 * 8192) + noise(40 * 8192)}}));
  const QString notAnArchive = folder() + QStringLiteral("tekst.zip");
  writeFile(notAnArchive, "to nie jest archiwum");
  for (const QString& backup : {empty, withoutDatabase, forged, notAnArchive}) {
    SCOPED_TRACE(backup.toStdString());
    EXPECT_FALSE(service->importFrom(database, backup));
    EXPECT_TRUE(zipsIn(configuration->getDataFolder()).isEmpty());
    EXPECT_TRUE(readFile(database) == oldDatabase);
    EXPECT_EQ(QDir(QFileInfo(database).absolutePath()).entryList(QDir::Files), QStringList{QStringLiteral("Lumeno.fdb")});
  }
  EXPECT_EQ(messageIds(), (QList<int>{34, 34, 33, 33}));
}

TEST_F(ExportImportTest, ScheduledArchiveIsDueByPeriod) {
  struct Case {
    int daysAgo;
    int period;
    bool due;
  };
  const std::vector<Case> cases = {
      {0, 1, false}, {1, 1, true},   {6, 2, false},  {7, 2, true},   {29, 3, false},
      {30, 3, true}, {100, 0, false}, {100, 4, false}, {-1, 1, false}, {100, 3, true},
  };
  const QDate today(2017, 12, 18);
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 days, period %2").arg(c.daysAgo).arg(c.period).toStdString());
    EXPECT_EQ(ExportImport::isArchiveDue(today.addDays(-c.daysAgo), today, c.period), c.due);
  }
}

TEST_F(ExportImportTest, ScheduledArchiveWritesItsZipAndItsDate) {
  const QString dropbox = folder() + QStringLiteral("Dropbox/");
  QDir().mkpath(dropbox);
  // Never archived: due; the kind keeps its own date.
  service->archive(database, dropbox, 2, 1);
  EXPECT_EQ(tagOfBytes(readZip(dropbox + QStringLiteral("dane_Tocarra_2017-12-18.zip")).value(0).second),
            QStringLiteral("STARA"));
  EXPECT_EQ(ini->getDate(kAdmin, QStringLiteral("Data_archiwizacji_dropbox"), {}), QDate(2017, 12, 18));
  EXPECT_FALSE(ini->getDate(kAdmin, QStringLiteral("Data_archiwizacji_local"), {}).isValid());

  // A week later it is due again and updates its date.
  setCurrentDateTime(QDateTime(QDate(2017, 12, 24), QTime(9, 0)));
  service->archive(database, dropbox, 2, 1);
  EXPECT_FALSE(QFile::exists(dropbox + QStringLiteral("dane_Tocarra_2017-12-24.zip")));
  setCurrentDateTime(QDateTime(QDate(2017, 12, 25), QTime(9, 0)));
  service->archive(database, dropbox.chopped(1), 2, 1);  // a folder without its closing '/'
  EXPECT_TRUE(QFile::exists(dropbox + QStringLiteral("dane_Tocarra_2017-12-25.zip")));
  EXPECT_EQ(ini->getDate(kAdmin, QStringLiteral("Data_archiwizacji_dropbox"), {}), QDate(2017, 12, 25));

  // An empty folder: the data folder for the local kind, nothing for the cloud kinds.
  service->archive(database, QString(), 1, 0);
  EXPECT_TRUE(QFile::exists(configuration->getDataFolder() + QStringLiteral("dane_Tocarra_2017-12-25.zip")));
  service->archive(database, QString(), 1, 2);
  EXPECT_FALSE(ini->getDate(kAdmin, QStringLiteral("Data_archiwizacji_google"), {}).isValid());
  EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(ExportImportTest, ScheduledArchiveFailuresAreReportedAndTriedAgain) {
  initLogging(configuration->getDataFolder() + QStringLiteral("logs"), 1, 1);
  service->archive(database, folder() + QStringLiteral("brak/"), 1, 1);
  EXPECT_EQ(messageIds(), QList<int>{19});
  EXPECT_TRUE(logText().contains(QStringLiteral("ExportImport::archive Nie udało się zarchiwizować danych. Wskazany "
                                                "katalog nie istnieje")));
  boxes.clear();
  ini->setDate(kAdmin, QStringLiteral("Data_archiwizacji_google"), QDate(2017, 11, 1));
  QFile::remove(database);
  service->archive(database, folder(), 3, 2);
  EXPECT_EQ(messageIds(), (QList<int>{31, 36}));
  EXPECT_EQ(ini->getDate(kAdmin, QStringLiteral("Data_archiwizacji_google"), {}), QDate(2017, 11, 1));
}

// Answers the real message box of a worker on the UI thread, where it must appear.
class BoxAnswerer : public QObject {
 public:
  BoxAnswerer() {
    connect(&timer_, &QTimer::timeout, this, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texts << box->text();
        onUiThread = QThread::currentThread() == qApp->thread();
        box->button(QMessageBox::Ok)->click();
      }
    });
    timer_.start(10);
  }
  QStringList texts;
  bool onUiThread = false;

 private:
  QTimer timer_;
};

int modeOf(const QString& path) {
  struct stat info {};
  return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? static_cast<int>(info.st_mode & 07777) : -1;
}

// What holds the business data (the INI file with the server password, the backups, the
// safety copies, the data folder) is its owner's only whatever the umask; a file that is
// replaced keeps a stricter mode it had.
TEST(DataFileModes, OnlyTheOwnerReachesTheDataWhateverTheUmask) {
  for (const mode_t mask : {mode_t(0), mode_t(022)}) {
    SCOPED_TRACE(mask);
    const mode_t previous = ::umask(mask);
    const platform::ScopeExit restoreMask([previous] { ::umask(previous); });
    TempHome home;
    MessageBoxRecorder boxes;
    ReleasePtr<IConfiguration> configuration =
        newConfiguration(2, QStringLiteral("2017.02"), home.root() + QStringLiteral("/program/tocarra"));
    const QString data = configuration->getDataFolder();
    EXPECT_EQ(modeOf(data), 0700);
    initLogging(data + QStringLiteral("logs"), 1, 0);

    const QString iniPath = configuration->getIniPath();
    ReleasePtr<IIniFile> ini = newIniFile(iniPath, getLogging());
    ini->setString(QStringLiteral("Connection"), QStringLiteral("AdminPassword"), QStringLiteral("tajne"));
    EXPECT_EQ(modeOf(iniPath), 0600);
    for (const auto& [before, after] : {std::pair{0644, 0600}, std::pair{0640, 0600}, std::pair{0400, 0400}}) {
      ::chmod(QFile::encodeName(iniPath).constData(), static_cast<mode_t>(before));
      ini->setString(QStringLiteral("MainForm"), QStringLiteral("Width1"), QString::number(before));
      EXPECT_EQ(modeOf(iniPath), after) << std::oct << before;
    }

    const QString database = configuration->getWorkingDatabase();
    writeFile(database, businessDatabase(QStringLiteral("STARA")));
    ReleasePtr<IExportImport> service = newExportImport(configuration.get(), &getLogging(), ini.get());
    const QString backup = home.root() + QStringLiteral("/kopia.zip");
    ASSERT_TRUE(service->exportTo(database, backup));
    EXPECT_EQ(modeOf(backup), 0600);
    ::chmod(QFile::encodeName(backup).constData(), 0644);  // made by an older version
    ASSERT_TRUE(service->exportTo(database, backup));
    EXPECT_EQ(modeOf(backup), 0600);

    const QString fresh = home.root() + QStringLiteral("/nowa.zip");
    ASSERT_TRUE(writeZip(fresh, {{QStringLiteral("Lumeno.fdb"), businessDatabase(QStringLiteral("NOWA"))}}));
    ASSERT_TRUE(service->importFrom(database, fresh));
    const QStringList safetyCopies = QDir(data).entryList({QStringLiteral("*.zip")}, QDir::Files);
    ASSERT_EQ(safetyCopies.size(), 1);
    EXPECT_EQ(modeOf(data + safetyCopies.front()), 0600);
    EXPECT_EQ(modeOf(database), 0600);
    EXPECT_TRUE(boxes.boxes().empty());
  }
}

TEST(ExportImportWindow, TheUiKeepsTickingThroughALargeExportAndAWorkersBoxShows) {
  TempHome home;
  ReleasePtr<IConfiguration> configuration =
      newConfiguration(2, QStringLiteral("2017.02"), home.root() + QStringLiteral("/program/tocarra"));
  initLogging(configuration->getDataFolder() + QStringLiteral("logs"), 1, 0);
  ReleasePtr<IIniFile> ini = newIniFile(configuration->getIniPath(), getLogging());
  const QString database = configuration->getWorkingDatabase();
  // A real database (the copy is taken in the engine's backup state) of 32 MiB of text.
  makeBusinessDatabase(database, QStringLiteral("DUZA"), 4096);
  QWidget owner;
  owner.resize(800, 600);
  owner.show();
  ReleasePtr<IExportImport> service = newExportImport(configuration.get(), &getLogging(), ini.get());
  service->setOwner(&owner);

  int ticks = 0;
  qint64 longestGap = 0;
  QElapsedTimer sinceTick;
  QString caption;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    longestGap = std::max(longestGap, sinceTick.restart());
    ++ticks;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* window = qobject_cast<TProgressBarForm*>(w); window && window->isVisible()) {
        caption = window->findChild<QLabel*>(QStringLiteral("lblOperation"))->text();
        // Set TOCARRA_SCREENSHOTS to a folder to look at the window.
        if (ticks == 20 && qEnvironmentVariableIsSet("TOCARRA_SCREENSHOTS"))
          window->grab().save(qEnvironmentVariable("TOCARRA_SCREENSHOTS") + QStringLiteral("/progress_window.png"));
      }
    }
  });
  sinceTick.start();
  ticker.start(10);
  QElapsedTimer clock;
  clock.start();
  const QString archive = home.root() + QStringLiteral("/duze.zip");
  EXPECT_TRUE(service->exportTo(database, archive));
  const qint64 took = clock.elapsed();
  ticker.stop();
  EXPECT_EQ(caption, QStringLiteral("Trwa archiwizacja danych..."));
  // The UI thread kept turning while the worker zipped: a blocked UI thread would see no
  // tick until the export returned. How often it turns depends on the machine's load, so
  // the figures are printed, not held to a time limit.
  EXPECT_GE(ticks, 3) << took << " ms";
  std::cout << "export " << took << " ms, " << ticks << " UI ticks, longest gap " << longestGap << " ms\n";

  // A worker's box appears on the UI thread and the wait goes on after it.
  BoxAnswerer answerer;
  EXPECT_FALSE(service->exportTo(database, home.root() + QStringLiteral("/brak/a.zip")));
  EXPECT_EQ(answerer.texts, QStringList{getMessage(31).text});
  EXPECT_TRUE(answerer.onUiThread);
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(qobject_cast<TProgressBarForm*>(w) && w->isVisible());
}

}  // namespace
