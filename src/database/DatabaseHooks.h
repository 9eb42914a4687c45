#pragma once

#include "database/DatasetKind.h"

#include <QString>

#include <functional>
#include <optional>

class IConfiguration;
class IIniFile;
class ILogging;
class TFormDatabase;

namespace platform {
class Connection;
}

// The steps of the connect sequence that other parts of the program supply: the server
// check and the start of the database service (application core), the repair of a
// database whose record formats are exhausted and the schema upgrade (the schema code),
// the archive taken before a repair (backup service), the repaint of a list's grid (main
// window), and the stock check of the working items (the wares). A step nobody supplied is
// skipped; the sequence never pretends that it ran.
struct DatabaseHooks {
  // Whether the database server answers; by default the application core's server check.
  std::function<bool(const QString& server)> isHostReachable;
  // Starts the database server's service before the second attempt to open the database;
  // by default the application core's service start.
  std::function<void()> startDatabaseServices;
  // Repairs the business database by backup and restore; true when it succeeded.
  std::function<bool(TFormDatabase& module)> cleanDatabase;
  // Upgrades the schema of the open business database; true when it is current.
  std::function<bool(platform::Connection& database, ILogging* log, IConfiguration* configuration, IIniFile* iniFile)>
      updateDatabase;
  // Archives the closed business database file before the repair rebuilds it (the backup
  // service's zip in the data folder); the archive's path, or the empty text when none
  // could be made, and then the repair does not start.
  std::function<QString(const QString& databaseFile, IConfiguration* configuration, ILogging* log, IIniFile* iniFile)>
      archiveDatabase;
  // Repaints the grid that shows the list of a dataset kind after it was attached again.
  std::function<void(DatasetKind kind)> repaintList;
  // The stock check of a working item (the wares of the business records): in warehouse
  // mode, the quantity the stock of the item's ware allows (the ware found by ident, then
  // by name), after telling the user when it is lower; nothing when no ware is found or
  // the check does not apply.
  std::function<std::optional<double>(const QString& ident, const QString& name, double quantity)> checkItemStock;
};

// The server check and the service start of the application core, nothing else.
DatabaseHooks defaultDatabaseHooks();
// The hooks of the process; set them before the data module connects.
DatabaseHooks& databaseHooks();

// The administrator password of the database server: INI section "Connection", key
// "AdminPassword", with the installation's default. It is never logged.
QString databaseAdminPassword(IIniFile* iniFile);
