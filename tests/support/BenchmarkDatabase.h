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
  // database in a unit of its own through the bare client; its milliseconds. With
  // TOCARRA_BENCH_CACHE naming a folder, the database as the blocks so far made it is kept
  // there and taken from there by a later run that fills it with the same blocks (0 ms).
  double fill(const QString& block);

  TestDatabaseHome home;
  // What the blocks filled so far amount to: the name of their database in the cache.
  QByteArray filled;
  ReleasePtr<IConfiguration> configuration;
  ReleasePtr<IIniFile> ini;
};
