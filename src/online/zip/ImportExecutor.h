#pragma once

#include "online/zip/ExportImportExecutor.h"

#include <QStringList>

#include <functional>

class RestoredDatabase;

// Restores the database file from a zip archive or from a database file (".zip" or
// ".fdb" anywhere in the lower-cased path, ".zip" first). A database larger than the free
// space is refused before anything is written; otherwise it is written beside the
// database file and renamed over it only when it is whole and the engine opens it as a
// business database. On any failure the database file stays as it was and the new file
// goes; a refused one is told with message 33 and the cause.
class ImportExecutor : public ExportImportExecutor {
 public:
  using ExportImportExecutor::ExportImportExecutor;

  // Runs on the worker's thread once the restored database has passed every check, just
  // before it replaces the database file; false stops the restore with nothing changed.
  // The backup service makes its safety copy of the current database here.
  void setBeforeReplace(std::function<bool()> beforeReplace) { beforeReplace_ = std::move(beforeReplace); }

  // The archive entries that can hold the database, in the order they are taken: the
  // database file name, then in the folder "db" (written with '/' or '\'), then, except in
  // the contracts edition, the names of older versions.
  static QStringList candidateEntries(const QString& databaseFileName, int edition);
  // The index of the first candidate among the entry names (compared without regard to
  // letter case or the kind of slash), or -1.
  static int findDatabaseEntry(const QStringList& entryNames, const QStringList& candidates);

 protected:
  bool execute() override;

 private:
  bool importZip();
  bool importFdb();
  // Whether the disk of the database file has room for a database of the size; message
  // 33 with the cause when not.
  bool fitsOnDisk(qint64 size, const QString& source);
  // Checks the restored database and puts it in place; false (message 33 with the
  // cause, a log line from the source) when it is refused or cannot be put in place.
  bool install(RestoredDatabase& target, const QString& source);

  std::function<bool()> beforeReplace_;
};
