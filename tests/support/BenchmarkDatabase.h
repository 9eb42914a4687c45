#pragma once

#include "TestDatabase.h"

#include "core/config/IConfiguration.h"
#include "core/ini/IniFile.h"

#include <QString>

// The folders of a benchmark on a copy of the shipped template database, for the service
// edition: a program folder with the working database made from its definitions, the data
// folder with the business database at its default path, the log and the INI file.
struct BenchmarkDatabase {
  // sourceFolder: the source tree (for db/working/Lumenotmp.sql); templateDatabase: the
  // shipped template to copy.
  BenchmarkDatabase(const QString& sourceFolder, const QString& templateDatabase);

  // Runs one block of statements (an EXECUTE BLOCK that fills tables) on the business
  // database in a unit of its own through the bare client; its milliseconds.
  double fill(const QString& block) const;

  TestDatabaseHome home;
  ReleasePtr<IConfiguration> configuration;
  ReleasePtr<IIniFile> ini;
};
