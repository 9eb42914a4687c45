#include "online/backup/ExportImport.h"

#include "core/app/Weakmethods.h"
#include "core/config/IConfiguration.h"
#include "core/ini/IniFile.h"
#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "core/messages/Questions.h"
#include "database/DataAccess.h"
#include "database/DatabaseHooks.h"
#include "database/filecopy/BusinessFileRelease.h"
#include "online/progress/TProgressBarForm.h"
#include "online/zip/ExportExecutor.h"
#include "online/zip/ImportExecutor.h"
#include "platform/firebird/ServerName.h"
#include "platform/net/BlockingCall.h"
#include "platform/system/Folders.h"
#include "platform/text/Formats.h"

#include <QFileInfo>
#include <QThread>
#include <QTimer>

namespace {

const QString kExportCaption = QStringLiteral("Trwa archiwizacja danych...");
const QString kImportCaption = QStringLiteral("Trwa dearchiwizacja danych...");
const QString kAdmin = QStringLiteral("Admin");
constexpr int kFirstRunAge = 100;  // days before today when no archive date is stored
constexpr int kServersJobMessage = 28;

// The Firebird server the data module reaches the database file through, when it is its
// business database; empty for the embedded engine and for any other file (one of this
// machine, opened here).
QString serverOf(const QString& databaseFile) {
  const QString server = DataAccessI::getServerName();
  if (platform::isEmbeddedServer(server) || databaseFile != DataAccessI::getDatabasePath()) return QString();
  return server;
}

// A database on a server of another machine is no file here to zip: its backup is the
// server's job.
bool isServersJob(const QString& server) {
  return !platform::isEmbeddedServer(server) && !platform::isServerOnThisMachine(server);
}

}  // namespace

ExportImport::ExportImport(IConfiguration* configuration, ILogging* log, IIniFile* iniFile)
    : configuration_(configuration), log_(log != nullptr ? log : &getLogging()), iniFile_(iniFile) {}

void ExportImport::setOwner(QWidget* owner) { owner_ = owner; }

void ExportImport::release() { delete this; }

QString ExportImport::archiveName() {
  const QString shortName = configuration_ != nullptr ? configuration_->getShortName() : QString();
  return QStringLiteral("dane_") + shortName + QLatin1Char('_') + platform::formatShortDate(currentDate()) +
         QStringLiteral(".zip");
}

QString uniqueArchivePath(const QString& folder, const QString& archiveName) {
  const QString stem = archiveName.endsWith(QLatin1String(".zip")) ? archiveName.chopped(4) : archiveName;
  const QString base = platform::withTrailingSlash(folder) + stem + QLatin1Char('_') +
                       currentTime().toString(QStringLiteral("HHmmss"));
  QString path = base + QStringLiteral(".zip");
  for (int n = 2; QFileInfo::exists(path); ++n) path = base + QLatin1Char('_') + QString::number(n) + QStringLiteral(".zip");
  return path;
}

bool ExportImport::exportTo(const QString& sourceFile, const QString& zipPath) {
  if (isServersJob(serverOf(sourceFile))) {
    showMessageById(kServersJobMessage);
    return false;
  }
  const BusinessFileRelease closed(sourceFile);
  std::unique_ptr<TProgressBarForm> window = showProgressBarForm(owner_, kExportCaption);
  const bool done = runExport(sourceFile, zipPath, window.get());
  closeProgressBarForm(window);
  return done;
}

bool ExportImport::importFrom(const QString& databaseFile, const QString& backupFile) {
  if (databaseFile == backupFile) return true;
  if (databaseFile.isEmpty()) return false;
  const BusinessFileRelease closed(databaseFile);
  std::unique_ptr<TProgressBarForm> window = showProgressBarForm(owner_, kImportCaption);
  ReleasePtr<ImportExecutor> importer(new ImportExecutor(configuration_, log_, iniFile_));
  // The current database stays in the data folder under a name nothing else writes. The
  // copy is made once the backup has passed its checks (a refused backup leaves none),
  // on the restore's thread while this one keeps waiting.
  importer->setBeforeReplace([this, databaseFile] {
    const QString dataFolder = configuration_ != nullptr ? configuration_->getDataFolder() : QString();
    const bool copied = runExport(databaseFile, uniqueArchivePath(dataFolder, archiveName()), nullptr);
    return copied || askQuestionById(3);
  });
  importer->start(databaseFile, backupFile);
  waitForExecutor(*importer, window.get());
  const bool restored = importer->result();
  closeProgressBarForm(window);
  return restored;
}

void ExportImport::archive(const QString& databaseFile, const QString& folder, int period, int kind) {
  QString target = folder;
  if (target.isEmpty()) {
    if (kind != 0 || configuration_ == nullptr) return;
    target = configuration_->getDataFolder();
  }
  if (!QFileInfo(target).isDir()) {
    log_->debug(QStringLiteral("CommonCode\\class\\ExportImport\\ExportImport ExportImport::archive Nie udało się "
                               "zarchiwizować danych. Wskazany katalog nie istnieje"));
    showMessageById(19);
    return;
  }
  const QString key = archiveDateKey(kind);
  const QDate today = currentDate();
  const QDate last = iniFile_ != nullptr ? iniFile_->getDate(kAdmin, key, today.addDays(-kFirstRunAge))
                                         : today.addDays(-kFirstRunAge);
  if (!isArchiveDue(last, today, period)) return;
  // A client of a server on another machine: message 28 alone says what to do; no date is
  // stored, as nothing was archived.
  if (isServersJob(serverOf(databaseFile))) {
    showMessageById(kServersJobMessage);
    return;
  }
  if (!exportTo(databaseFile, platform::withTrailingSlash(target) + archiveName())) {
    showMessageById(36);
    return;
  }
  if (iniFile_ != nullptr) iniFile_->setDate(kAdmin, key, today);
}

bool ExportImport::isArchiveDue(const QDate& last, const QDate& today, int period) {
  switch (period) {
    case 1: return last.addDays(0) < today;
    case 2: return last.addDays(6) < today;
    case 3: return last.addDays(29) < today;
    default: return false;
  }
}

QString ExportImport::archiveDateKey(int kind) {
  switch (kind) {
    case 1: return QStringLiteral("Data_archiwizacji_dropbox");
    case 2: return QStringLiteral("Data_archiwizacji_google");
    default: return QStringLiteral("Data_archiwizacji_local");
  }
}

bool ExportImport::runExport(const QString& databaseFile, const QString& archiveFile, TProgressBarForm* window) {
  ReleasePtr<ExportExecutor> executor(new ExportExecutor(configuration_, log_, iniFile_));
  // The server (on this machine) that holds the file sets the backup state; the password
  // is read here, on the UI thread, as every INI value.
  const QString server = serverOf(databaseFile);
  if (!server.isEmpty()) executor->setServer(server, databaseAdminPassword(iniFile_));
  executor->start(databaseFile, archiveFile);
  waitForExecutor(*executor, window);
  return executor->result();
}

void ExportImport::waitForExecutor(const IExportImportExecutor& executor, TProgressBarForm* window) {
  QTimer stepper;
  if (window != nullptr) {
    QObject::connect(&stepper, &QTimer::timeout, window, [window] { stepProgressBarForm(window, 2); });
    stepper.start(100);
  }
  platform::runBlockingCall([&executor] {
    while (executor.isRunning()) QThread::msleep(5);
  });
}

ReleasePtr<IExportImport> newExportImport(IConfiguration* configuration, ILogging* log, IIniFile* iniFile) {
  return ReleasePtr<IExportImport>(new ExportImport(configuration, log, iniFile));
}
