#pragma once

#include "online/zip/ExportImportExecutor.h"

// Zips the database file into the archive: one deflated entry named as the file (an
// older entry of that name in an existing archive is replaced), then the archive is read
// again as a check. On success the archive's folder becomes the starting folder of the
// export and import file dialogs (INI [MainForm] "DatabaseDir").
class ExportExecutor : public ExportImportExecutor {
 public:
  using ExportImportExecutor::ExportImportExecutor;

 protected:
  bool execute() override;
};
