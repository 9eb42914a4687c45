/*
 * Makes or reuses today's zip copy of the database, then judges it by opening the archive, so a
 * reused copy passes the same check as a fresh one.
 */
#include "online/backup/UpdateBackup.h"

#include "online/backup/IExportImport.h"
#include "online/zip/ZipArchive.h"
#include "platform/system/Folders.h"

#include <QFileInfo>

UpdateBackup UpdateBackup::make(IExportImport& backup, const QString& archiveFolderText, const QString& dataFolder,
                                const QString& databasePath) {
  UpdateBackup copy;
  const QString folder = !archiveFolderText.isEmpty() && QFileInfo(archiveFolderText).isDir() ? archiveFolderText
                                                                                                : dataFolder;
  copy.path = platform::withTrailingSlash(folder) + backup.archiveName();
  // The export's own result is not needed: a failed export shows up in the check below.
  if (!QFileInfo::exists(copy.path)) backup.exportTo(databasePath, copy.path);
  copy.ok = archiveHoldsDatabase(copy.path, databasePath);
  return copy;
}

bool archiveHoldsDatabase(const QString& archive, const QString& databasePath) {
  if (!QFileInfo(archive).isFile()) return false;
  const ziparchive::Reader reader(archive);
  if (!reader.isOpen()) return false;
  const QString entry = QFileInfo(databasePath).fileName();
  // The name is compared without case, so "DANE.FDB" in the archive matches "dane.fdb" on disk.
  return !entry.isEmpty() && reader.entryNames().contains(entry, Qt::CaseInsensitive);
}
