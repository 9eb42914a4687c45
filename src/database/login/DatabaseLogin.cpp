/*
 * Reads the server and path in use from the data access layer and the defaults from the
 * configuration, and switches the data module to another database. The model keeps only two
 * borrowed pointers, either of which may be null.
 */
#include "database/login/DatabaseLogin.h"

#include "core/config/IConfiguration.h"
#include "core/forms/TFormDatabaseLogin.h"
#include "core/ini/IniFile.h"
#include "core/messages/Messages.h"
#include "database/DataAccess.h"
#include "database/DatabaseHooks.h"
#include "database/TFormDatabase.h"

namespace {

const QString kSection = QStringLiteral("Connection");

}  // namespace

DatabaseLogin::DatabaseLogin(IConfiguration* configuration, IIniFile* iniFile)
    : configuration_(configuration), iniFile_(iniFile) {}

// Valid only for an instance made with new, unlike the one showFormDatabaseLogin keeps on the
// stack.
void DatabaseLogin::release() { delete this; }

QString DatabaseLogin::getServerName() const { return DataAccessI::getServerName(); }

QString DatabaseLogin::getDatabasePath() const { return DataAccessI::getDatabasePath(); }

QString DatabaseLogin::getDefaultDatabasePath() const {
  return configuration_ ? configuration_->getWorkingDatabase() : QString();
}

QString DatabaseLogin::getDatabaseFileName() const {
  return configuration_ ? configuration_->getDatabaseFileName() : QString();
}

bool DatabaseLogin::isHostReachable(const QString& server) const {
  const auto& reachable = databaseHooks().isHostReachable;
  // With no hook installed every server counts as reachable, so the connect itself decides.
  return !reachable || reachable(server);
}

bool DatabaseLogin::connectDatabase(const QString& server, const QString& path) {
  if (!FormDatabase) return false;
  // The database in use now, as the data module opened it: "server:path".
  const bool wasOpen = FormDatabase->MainDatabase.isOpen();
  const QString inUse = FormDatabase->MainDatabase.databaseName();
  // The first colon ends the server, so a drive's colon stays in the path: "srv:C:\a.fdb" gives
  // "srv" and "C:\a.fdb".
  const qsizetype colon = inUse.indexOf(QLatin1Char(':'));
  if (DataAccessI::connectDatabase(server, path)) {
    if (iniFile_) {
      iniFile_->setString(kSection, QStringLiteral("Server"), server);
      iniFile_->setString(kSection, QStringLiteral("Database"), path);
    }
    return true;
  }
  // The reason comes from the failed attempt, before the old database is opened again.
  const Message failure = getMessage(0);
  // A name without a colon has no server part to reconnect with, so nothing is reopened then.
  if (wasOpen && colon >= 0) DataAccessI::connectDatabase(inUse.left(colon), inUse.mid(colon + 1));
  showMessageBox(failure.type, failure.text);
  return false;
}

void showFormDatabaseLogin(QWidget* owner, IConfiguration* configuration, IIniFile* iniFile) {
  // The model dies when this call returns, so the dialog must not keep it longer.
  DatabaseLogin model(configuration, iniFile);
  showFormDatabaseLogin(owner, model);
}
