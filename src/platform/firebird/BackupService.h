#pragma once

#include <QString>

namespace platform {

// Backup and restore of a local database file through the engine's service manager, inside
// this process: no external tool, and the password never appears on a command line. The
// calls wait until the service has finished; a failure of the service throws DatabaseError
// with the engine's text.

struct ServiceLogin {
  QString user = QStringLiteral("SYSDBA");
  QString password;
};

// Writes a full backup of the database file into the backup file (replaced when present).
void backupDatabase(const QString& databasePath, const QString& backupFile, const ServiceLogin& login);
// Makes a new database file from the backup file; refuses to overwrite an existing file.
void restoreDatabase(const QString& backupFile, const QString& databasePath, const ServiceLogin& login);

}  // namespace platform
