#include "database/DatabaseHooks.h"

#include "core/ini/IniFile.h"
#include "platform/firebird/ServerCheck.h"

DatabaseHooks& databaseHooks() {
  static DatabaseHooks hooks = [] {
    DatabaseHooks h;
    h.isHostReachable = [](const QString& server) { return platform::isDatabaseServerReachable(server); };
    return h;
  }();
  return hooks;
}

QString databaseAdminPassword(IIniFile* iniFile) {
  // The password every installation of the program was set up with.
  static const QString kDefault = QStringLiteral("quilbroft");
  return iniFile ? iniFile->getString(QStringLiteral("Connection"), QStringLiteral("AdminPassword"), kDefault) : kDefault;
}
