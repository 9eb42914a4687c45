/*
 * Guards the repair of the data module's database and fixes its order: a server other than
 * localhost is refused, the log, cleaner and password are taken from the module, the module is
 * disconnected, the file is archived, and only then does the cleaner get the connection.
 */
#include "database/repair/CleanDatabase.h"

#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "database/DatabaseHooks.h"
#include "database/TFormDatabase.h"
#include "database/repair/DatabaseCleaner.h"
#include "platform/firebird/Connection.h"

bool cleanDatabaseOf(TFormDatabase& module) {
  if (module.getServerName() != QLatin1String("localhost")) {
    showMessageById(94);
    return false;
  }
  ILogging& log = module.log() ? *module.log() : getLogging();
  ReleasePtr<IDatabaseCleaner> cleaner =
      newDatabaseCleaner(&log, module.configuration(), databaseAdminPassword(module.iniFile()));
  module.disconnectDatabase(true);
  const QString path = platform::Connection::attachTarget(module.MainDatabase.databaseName());
  const auto& archiveDatabase = databaseHooks().archiveDatabase;
  // A missing hook gives the same empty name as an archive that was not made, so both end in the
  // refusal below.
  const QString archive =
      archiveDatabase ? archiveDatabase(path, module.configuration(), &log, module.iniFile()) : QString();
  if (archive.isEmpty()) {
    // Never rebuilt without a copy of what was there.
    log.error(QStringLiteral("CommonCode\\database\\DatabaseF TFormDatabase::cleanDatabase the database could not be "
                             "archived: ") + path);
    return false;
  }
  log.debug(QStringLiteral("CZYSZCZENIE BAZY DANYCH. Dane zarchiwizowane: ") + archive);
  return cleaner->repairDatabase(module.MainDatabase);
}
