#pragma once

#include "core/memory/Releasable.h"

#include <QString>

class IConfiguration;
class IIniFile;
class ILogging;
class QWidget;

// The backup service: zips the business database file, restores it from a zip archive or
// a database file, and takes the scheduled archives. Each operation runs its file work on
// a worker thread while the calling (UI) thread shows the progress window over the owner
// and keeps painting; an operation returns only when its worker has finished.
// Unlike the other services, the first operation sets the owner and the second releases.
class IExportImport {
 public:
  // The window the progress window is shown over; null: no progress window.
  virtual void setOwner(QWidget* owner) = 0;
  virtual void release() = 0;
  // "dane_" + the edition's short name + "_" + today in the short date format + ".zip".
  virtual QString archiveName() = 0;
  virtual bool exportTo(const QString& sourceFile, const QString& zipPath) = 0;
  // Replaces the database file by the database in the backup (".zip" or ".fdb"), after a
  // safety copy of the current one in the data folder.
  virtual bool importFrom(const QString& databaseFile, const QString& backupFile) = 0;
  // Takes the scheduled archive of a kind (0 local, 1 Dropbox, 2 Google Drive) into the
  // folder when the period (1 daily, 2 weekly, 3 monthly) says it is due.
  virtual void archive(const QString& databaseFile, const QString& folder, int period, int kind) = 0;

 protected:
  virtual ~IExportImport() = default;
};

// A new service without an owner.
ReleasePtr<IExportImport> newExportImport(IConfiguration* configuration, ILogging* log, IIniFile* iniFile);
