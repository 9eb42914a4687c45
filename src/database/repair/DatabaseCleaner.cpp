/*
 * Rebuilds a local database by backing it up to a temporary file, restoring that into a second
 * file beside the original and swapping the two by renames. The restored file is opened twice:
 * under its own name before the swap and under the final name after it. Failures travel as
 * exceptions to repairDatabase, which logs them and returns false. The two subclasses differ only
 * in the table whose version resetVersion clears.
 */
#include "database/repair/DatabaseCleaner.h"

#include "core/config/IConfiguration.h"
#include "core/log/Logging.h"
#include "database/DataAccess.h"
#include "platform/firebird/BackupService.h"
#include "platform/firebird/Connection.h"
#include "platform/firebird/FbError.h"
#include "platform/text/ErrorText.h"

#include <QFile>

namespace {

const QString kSource = QStringLiteral("CommonCode\\database\\DatabaseCleaner\\ADatabaseCleaner ADatabaseCleaner::repairDatabase ");

// Opens the file and reads its catalogue: a file that passes holds a usable database.
void proveOpens(const QString& path, const QString& password) {
  platform::Connection probe(QStringLiteral("repair probe"));
  probe.setDatabaseName(QStringLiteral("localhost:") + path);
  probe.setPassword(password);
  probe.open();
  // RDB$RELATIONS is the engine's own catalogue and lists the system tables too, so even a
  // database without user tables gives a count above 0.
  const QVariant tables = probe.selectValue(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS"));
  probe.close(true);
  if (!tables.isValid() || tables.toInt() <= 0)
    throw platform::DatabaseError(QStringLiteral("The restored database cannot be read: ") + path);
}

void removeIfExists(const QString& path) {
  if (QFile::exists(path)) QFile::remove(path);
}

}  // namespace

ADatabaseCleaner::ADatabaseCleaner(ILogging* log, IConfiguration* configuration, QString adminPassword)
    : log_(log), configuration_(configuration), adminPassword_(std::move(adminPassword)) {}

// Holders of the interface cannot delete the object, as its destructor is protected there; this
// call ends it, so it must have come from new.
void ADatabaseCleaner::release() { delete this; }

// The restored file takes the old file's place; the old file is kept aside until the new
// one has opened under the old name, and comes back when anything fails.
void ADatabaseCleaner::replaceDatabase(const QString& path, const QString& restored) {
  const QString old = path + QStringLiteral(".old");
  // QFile::rename does not overwrite, so a leftover under this name would make the next step fail.
  removeIfExists(old);
  if (!QFile::rename(path, old)) throw platform::DatabaseError(QStringLiteral("The database file cannot be moved: ") + path);
  try {
    if (!QFile::rename(restored, path))
      throw platform::DatabaseError(QStringLiteral("The restored file cannot be moved: ") + restored);
    proveOpens(path, adminPassword_);
  } catch (...) {
    // The new file has to leave the name first, otherwise the old one would find it taken and
    // could not be renamed back.
    if (QFile::exists(path)) QFile::rename(path, restored);
    QFile::rename(old, path);
    throw;
  }
  QFile::remove(old);
}

bool ADatabaseCleaner::repairDatabase(platform::Connection& connection) {
  ILogging& log = log_ ? *log_ : getLogging();
  const QString backup = configuration_ ? configuration_->getTempFolder() + QStringLiteral("tmp_backup.fbk")
                                        : QStringLiteral("tmp_backup.fbk");
  QString restored;
  bool result = false;
  try {
    if (DataAccessI::isConnected()) DataAccessI::disconnectDatabase(true);
    if (connection.isOpen()) connection.close(true);
    const QString name = connection.databaseName();
    if (!platform::Connection::isEmbeddedName(name))
      throw platform::DatabaseError(QStringLiteral("Only a local database can be repaired: ") + name);
    const QString path = platform::Connection::attachTarget(name);
    const platform::ServiceLogin login{QStringLiteral("SYSDBA"), adminPassword_};
    removeIfExists(backup);
    platform::backupDatabase(path, backup, login);
    // Set only once the backup has succeeded: after an earlier failure it is still empty and the
    // clean-up at the end skips it.
    restored = path + QStringLiteral(".restored");
    removeIfExists(restored);
    platform::restoreDatabase(backup, restored, login);
    proveOpens(restored, adminPassword_);
    replaceDatabase(path, restored);
    result = true;
  } catch (const platform::DatabaseError& e) {
    log.error(kSource + e.text());
  } catch (const std::exception& e) {
    log.error(kSource + platform::errorText(e));
  }
  // A successful swap has renamed this file away, so there is something to remove only after a
  // failure.
  if (!restored.isEmpty()) removeIfExists(restored);
  removeIfExists(backup);
  return result;
}

bool DatabaseCleanerF::resetVersion() {
  return DataAccessI::useDynamic(QStringLiteral("UPDATE VERSION SET VERSION = 0"), false, true);
}

bool DatabaseCleanerU::resetVersion() {
  return DataAccessI::useDynamic(QStringLiteral("UPDATE ADMIN1 SET VERSION = 0"), false, true);
}

ReleasePtr<IDatabaseCleaner> newDatabaseCleaner(ILogging* log, IConfiguration* configuration,
                                                const QString& adminPassword) {
  // Without a configuration the edition is unknown and the variant for the VERSION table is taken.
  if (configuration && configuration->getEdition() == 4)
    return ReleasePtr<IDatabaseCleaner>(new DatabaseCleanerU(log, configuration, adminPassword));
  return ReleasePtr<IDatabaseCleaner>(new DatabaseCleanerF(log, configuration, adminPassword));
}
