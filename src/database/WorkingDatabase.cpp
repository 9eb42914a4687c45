/*
 * Brings the working database in the data folder into a usable state. prepareWorkingDatabase
 * copies the shipped file when the target is missing; otherwise it has the target's version read
 * and copies only if that read throws or the number differs. A failed copy is thrown to the caller
 * as DatabaseError.
 */
#include "database/WorkingDatabase.h"

#include "core/log/Logging.h"
#include "platform/firebird/Connection.h"
#include "platform/firebird/FbError.h"
#include "platform/system/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kSource = QStringLiteral("CommonCode\\database\\DatabaseF TFormDatabase::prepareWorkingDatabase ");

// Why the copy at path cannot be used as it is; empty when it can.
QString reasonToReplace(const QString& path) {
  try {
    const int version = workingDatabaseVersion(path);
    if (version == kWorkingDatabaseVersion) return {};
    return QStringLiteral("it carries version %1, the program ships version %2").arg(version).arg(kWorkingDatabaseVersion);
  } catch (const platform::DatabaseError& e) {
    return QStringLiteral("it does not open: ") + e.text();
  }
}

void copyFromProgramFolder(const QString& source, const QString& target) {
  QDir().mkpath(QFileInfo(target).absolutePath());
  QString error;
  if (!platform::copyFileAtomically(source, target, platform::FileAccess::OwnerOnly, &error))
    throw platform::DatabaseError(QStringLiteral("Cannot copy the working database ") + source + QStringLiteral(": ") + error);
}

}  // namespace

int workingDatabaseVersion(const QString& path) {
  platform::Connection database;
  database.setDatabaseName(path);
  database.open();
  // The system table is asked first because a SELECT from a missing VERSION table would raise an
  // error, and reasonToReplace would then report an old but sound file as one that does not open.
  const bool versioned = database
                             .selectValue(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?"),
                                          {QStringLiteral("VERSION")})
                             .toInt() > 0;
  const int version = versioned ? database.selectValue(QStringLiteral("SELECT MAX(VERSION) FROM VERSION")).toInt() : 0;
  database.close(false);
  return version;
}

void prepareWorkingDatabase(const QString& source, const QString& target, ILogging& log) {
  if (!QFile::exists(target)) {
    copyFromProgramFolder(source, target);
    return;
  }
  const QString reason = reasonToReplace(target);
  if (reason.isEmpty()) return;
  copyFromProgramFolder(source, target);
  // Logged only after the copy has succeeded, so a failed one leaves just the exception. The first
  // copy into an empty folder returns earlier and logs nothing.
  log.error(kSource + QStringLiteral("the working database ") + target +
            QStringLiteral(" is replaced by the program's copy: ") + reason);
}
