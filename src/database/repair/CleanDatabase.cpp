#include "database/repair/CleanDatabase.h"

#include "core/app/Weakmethods.h"
#include "core/config/IConfiguration.h"
#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "database/DatabaseHooks.h"
#include "database/TFormDatabase.h"
#include "database/repair/DatabaseCleaner.h"
#include "platform/firebird/Connection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Until the zip archive of the backup service is part of the program, the archive is a
// plain copy of the database file in the data folder, named after the file and the time.
QString copyToDataFolder(const QString& path, IConfiguration* configuration) {
  const QString folder = configuration ? configuration->getDataFolder() : QFileInfo(path).absolutePath() + QLatin1Char('/');
  QDir().mkpath(folder);
  const QString stamp = currentDate().toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('_') +
                        currentTime().toString(QStringLiteral("HHmmss"));
  const QString copy = folder + QFileInfo(path).completeBaseName() + QStringLiteral("_kopia_") + stamp +
                       QStringLiteral(".fdb");
  if (QFile::exists(copy)) QFile::remove(copy);
  return QFile::copy(path, copy) ? copy : QString();
}

}  // namespace

bool cleanDatabaseOf(TFormDatabase& module) {
  // The file must be on this machine, opened by the embedded engine. The rule is asked of the
  // connection being repaired, whose server may differ from the INI file's (the connection
  // dialog, a database given for this run only).
  if (!platform::Connection::isEmbeddedName(module.MainDatabase.databaseName())) {
    showMessageById(94);
    return false;
  }
  ILogging& log = module.log() ? *module.log() : getLogging();
  ReleasePtr<IDatabaseCleaner> cleaner =
      newDatabaseCleaner(&log, module.configuration(), databaseAdminPassword(module.iniFile()));
  module.disconnectDatabase(true);
  const QString path = platform::Connection::attachTarget(module.MainDatabase.databaseName());
  const QString archive = copyToDataFolder(path, module.configuration());
  if (archive.isEmpty()) {
    log.error(QStringLiteral("CommonCode\\database\\DatabaseF TFormDatabase::cleanDatabase the database file cannot be "
                             "copied: ") + path);
    return false;
  }
  log.debug(QStringLiteral("CommonCode\\database\\DatabaseF TFormDatabase::cleanDatabase the archive is a copy of the "
                           "database file (the zip archive comes with the backup service)"));
  log.debug(QStringLiteral("CZYSZCZENIE BAZY DANYCH. Dane zarchiwizowane: ") + archive);
  return cleaner->repairDatabase(module.MainDatabase);
}
