#pragma once

#include "core/memory/Releasable.h"

#include <QString>

class IConfiguration;
class ILogging;

namespace platform {
class Connection;
}

// Rebuilds the business database file by a full backup and restore through the engine's
// service manager. The restore goes into a new file, which replaces the old one only when
// it opens; until then the old file stays where it was.
class IDatabaseCleaner {
 public:
  virtual void release() = 0;
  // Backup and restore of the local database the connection names; true when the
  // restored file is in place and opens.
  virtual bool repairDatabase(platform::Connection& connection) = 0;
  // Sets the stored schema version back to 0. The repair itself does not call it: a
  // backup and restore keeps the schema, and running the chain again over live data would
  // change it.
  virtual bool resetVersion() = 0;

 protected:
  virtual ~IDatabaseCleaner() = default;
};

class ADatabaseCleaner : public IDatabaseCleaner {
 public:
  ADatabaseCleaner(ILogging* log, IConfiguration* configuration, QString adminPassword);
  void release() override;
  bool repairDatabase(platform::Connection& connection) override;

 protected:
  ILogging* log_;
  IConfiguration* configuration_;

 private:
  void replaceDatabase(const QString& path, const QString& restored);
  QString adminPassword_;
};

// Editions 0 to 3: the version table VERSION.
class DatabaseCleanerF : public ADatabaseCleaner {
 public:
  using ADatabaseCleaner::ADatabaseCleaner;
  bool resetVersion() override;
};

// The contracts edition (4): the version lives in ADMIN1.
class DatabaseCleanerU : public ADatabaseCleaner {
 public:
  using ADatabaseCleaner::ADatabaseCleaner;
  bool resetVersion() override;
};

ReleasePtr<IDatabaseCleaner> newDatabaseCleaner(ILogging* log, IConfiguration* configuration,
                                                const QString& adminPassword = {});
