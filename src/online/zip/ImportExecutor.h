#pragma once

#include "online/zip/ExportImportExecutor.h"

#include <QStringList>

// Restores the database file from a zip archive or from a database file (".zip" or
// ".fdb" anywhere in the lower-cased path, ".zip" first). The restored database is
// written beside the database file and renamed over it only when it is whole and looks
// like a Firebird database; on any failure the database file stays as it was.
class ImportExecutor : public ExportImportExecutor {
 public:
  using ExportImportExecutor::ExportImportExecutor;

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
};
