/*
 * Zips the database file while the engine holds it in the physical backup state. execute() turns a
 * false return or an exception from zipDatabase into one log line and message 31. Inside
 * zipDatabase the lock must come before the file is opened, because LockedDatabaseFile accepts
 * only a file already in that state. Failing to store the dialog folder or to end the backup state
 * is only logged, and the export still counts as done.
 */
#include "online/zip/ExportExecutor.h"

#include "core/ini/IniFile.h"
#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "online/zip/LockedDatabaseFile.h"
#include "online/zip/ZipArchive.h"
#include "platform/firebird/PhysicalBackupLock.h"
#include "platform/firebird/ServerName.h"
#include "platform/system/Folders.h"
#include "platform/text/ErrorText.h"

#include <QFileInfo>

namespace {

const QString kSource = QStringLiteral("CommonCode\\class\\ExportImport\\ExportExecutor ExportExecutor::execute ");

}  // namespace

void ExportExecutor::setServer(const QString& server, const QString& password) {
  server_ = server;
  password_ = password;
}

bool ExportExecutor::execute() {
  if (archiveFile_.isEmpty()) return false;
  QString error;
  bool zipped = false;
  try {
    zipped = zipDatabase(&error);
  } catch (const std::exception& e) {
    error = platform::errorText(e);
  }
  if (!zipped) {
    log_->error(kSource + error);
    showMessageById(31);
    return false;
  }
  if (iniFile_ != nullptr) {
    try {
      iniFile_->setString(QStringLiteral("MainForm"), QStringLiteral("DatabaseDir"),
                          platform::withTrailingSlash(QFileInfo(archiveFile_).absolutePath()));
    } catch (const std::exception& e) {
      // The archive is sound; only the dialogs' starting folder stays as it was.
      log_->error(kSource + platform::errorText(e));
    }
  }
  return true;
}

bool ExportExecutor::zipDatabase(QString* error) {
  // The lock takes "server:path", so an embedded server is replaced by a host name: /data/a.fdb
  // becomes localhost:/data/a.fdb.
  const QString server = platform::isEmbeddedServer(server_) ? QStringLiteral("localhost") : server_;
  // Ends the backup state when it goes, on every way out.
  platform::PhysicalBackupLock lock(server + QLatin1Char(':') + databaseFile_, password_);
  if (lock.endedLeftover())
    log_->error(kSource + databaseFile_ + QStringLiteral(": the physical backup state an earlier run left was ended"));
  // Declared after the lock and therefore destroyed before it: the file is closed before the lock
  // goes.
  LockedDatabaseFile file(databaseFile_);
  if (!file.open(error) || !ziparchive::storeEntry(archiveFile_, QFileInfo(databaseFile_).fileName(), file.source(), error))
    return false;
  try {
    // Ended by hand rather than left to the destructor, so that a failure can be caught and logged
    // here.
    lock.end();
  } catch (const std::exception& e) {
    // The archive is whole; the database goes on in the backup state until a lock ends it.
    log_->error(kSource + databaseFile_ + QStringLiteral(": the physical backup state could not be ended: ") +
                platform::errorText(e));
  }
  return true;
}
