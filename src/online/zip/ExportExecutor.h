#pragma once

#include "online/zip/ExportImportExecutor.h"

// Zips the database file into the archive: one deflated entry named as the file (an
// older entry of that name in an existing archive is replaced), then the archive is read
// again as a check. The file is copied while the engine holds the database in its physical
// backup state, so the copy is consistent however busy other connections are, and the
// state ends whatever happens. On success the archive's folder becomes the starting folder
// of the export and import file dialogs (INI [MainForm] "DatabaseDir").
class ExportExecutor : public ExportImportExecutor {
 public:
  using ExportImportExecutor::ExportImportExecutor;

  // The Firebird server that has the database file open, on this machine, and its
  // administrator password: the backup state is set through it. Without one the embedded
  // engine of this process sets it.
  void setServer(const QString& server, const QString& password);

 protected:
  bool execute() override;

 private:
  bool zipDatabase(QString* error);

  QString server_;
  QString password_;
};
