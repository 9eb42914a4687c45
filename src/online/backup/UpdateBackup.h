#pragma once

#include <QString>

class IExportImport;

// The zip copy of the business database taken before an update and before the program's
// reset.
struct UpdateBackup {
  QString path;     // where the copy is (or was to be) made
  bool ok = false;  // the archive is there, opens and holds the database

  // The copy goes into the archive folder when that text names an existing folder (folder
  // texts end with '/'), else into the data folder, under the backup service's archive
  // name of today. A copy made earlier the same day is kept and not made again.
  static UpdateBackup make(IExportImport& backup, const QString& archiveFolderText, const QString& dataFolder,
                           const QString& databasePath);
};

// Whether the zip archive opens and holds an entry named as the database file.
bool archiveHoldsDatabase(const QString& archive, const QString& databasePath);
