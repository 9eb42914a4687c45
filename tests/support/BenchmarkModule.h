#pragma once

// The program's data module on a benchmark's database, connected as the start-up connects
// it (the schema brought up to date, the list indexes made).

#include "BenchmarkDatabase.h"

#include "core/log/Logging.h"
#include "database/DatabaseHooks.h"
#include "database/TFormDatabase.h"
#include "database/schema/UpdateDatabase.h"
#include "records/common/RecordSupport.h"

#include <QFile>

#include <cstdio>

// Whether the business database was copied; the reason printed when not.
inline bool hasBenchmarkDatabase(const BenchmarkDatabase& folders) {
  if (QFile::exists(folders.configuration->getWorkingDatabase())) return true;
  std::fprintf(stderr, "no template database (build the template_database target)\n");
  return false;
}

// False, with the reason printed, when the database cannot be connected.
inline bool connectBenchmarkModule(TFormDatabase& module, const BenchmarkDatabase& folders) {
  databaseHooks().updateDatabase = updateDatabase;
  module.init(folders.configuration.get(), folders.ini.get(), &getLogging());
  if (connectDatabaseFromIni()) return true;
  std::fprintf(stderr, "cannot connect\n");
  return false;
}
