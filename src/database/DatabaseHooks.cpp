/*
 * Keeps the one set of connect hooks the process shares, with two steps filled in by default, and
 * looks up the administrator password, using the default when there is no INI file.
 */
#include "database/DatabaseHooks.h"

#include "core/firebirdstart/Firebirdstart.h"
#include "core/ini/IniFile.h"
#include "core/validators/NetworkChecks.h"

DatabaseHooks defaultDatabaseHooks() {
  DatabaseHooks hooks;
  hooks.isHostReachable = [](const QString& server) { return isHostReachable(server); };
  hooks.startDatabaseServices = [] { startDatabaseServices(); };
  return hooks;
}

DatabaseHooks& databaseHooks() {
  // Built on the first call and returned by reference, so a hook set through it reaches later
  // callers.
  static DatabaseHooks hooks = defaultDatabaseHooks();
  return hooks;
}

QString databaseAdminPassword(IIniFile* iniFile) {
  // The password every installation of the program was set up with.
  static const QString kDefault = QStringLiteral("quilbroft");
  return iniFile ? iniFile->getString(QStringLiteral("Connection"), QStringLiteral("AdminPassword"), kDefault) : kDefault;
}
