/*
 * Restores the database from a zip archive or a plain database file. execute() picks the way by
 * the archive's path; importZip() and importFdb() both test the free space, stream the bytes into
 * a RestoredDatabase and hand it to install(). There the order is check, callback, commit, so the
 * current database is replaced in the last step only. Most refusals are logged and shown as
 * message 33 with a cause.
 */
#include "online/zip/ImportExecutor.h"

#include "core/config/IConfiguration.h"
#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "online/zip/RestoredDatabase.h"
#include "online/zip/ZipArchive.h"
#include "platform/system/Folders.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString kZipSource = QStringLiteral("CommonCode\\class\\ExportImport\\ImportExecutor ImportExecutor::importZip ");
const QString kFdbSource = QStringLiteral("CommonCode\\class\\ExportImport\\ImportExecutor ImportExecutor::importFdb ");
constexpr int kContractsEdition = 4;

// Brings names to one form before they are compared: "DB\Lumeno8.fdb" becomes "db/lumeno8.fdb".
QString entryKey(QString name) { return name.replace(QLatin1Char('\\'), QLatin1Char('/')).toLower(); }

}  // namespace

QStringList ImportExecutor::candidateEntries(const QString& databaseFileName, int edition) {
  QStringList names = {databaseFileName, QStringLiteral("db/") + databaseFileName};
  // Any other edition gets ten names in all: the two above, the four older ones under "db/", then
  // the same four without a folder.
  if (edition != kContractsEdition) {
    const QStringList legacy = {QStringLiteral("Lumeno6.fdb"), QStringLiteral("Lumeno7.fdb"),
                                QStringLiteral("Lumeno8.fdb"), QStringLiteral("Dalvenne.fdb")};
    for (const QString& name : legacy) names << QStringLiteral("db/") + name;
    names << legacy;
  }
  return names;
}

int ImportExecutor::findDatabaseEntry(const QStringList& entryNames, const QStringList& candidates) {
  // Candidates form the outer loop, so their order beats the archive's: with Lumeno6.fdb at 0 and
  // db/x.fdb at 1, a search for x.fdb returns 1. Of entries with equal names the first is taken.
  for (const QString& candidate : candidates) {
    const QString wanted = entryKey(candidate);
    for (int i = 0; i < entryNames.size(); ++i) {
      if (entryKey(entryNames[i]) == wanted) return i;
    }
  }
  return -1;
}

bool ImportExecutor::execute() {
  const QString lowered = archiveFile_.toLower();
  bool restored = false;
  if (lowered.contains(QLatin1String(".zip"))) {
    restored = importZip();
  } else if (lowered.contains(QLatin1String(".fdb"))) {
    restored = importFdb();
  } else {
    showMessageById(32);
    return false;
  }
  // An importer's success is not enough: the database file must also exist under its path.
  return restored && QFile::exists(databaseFile_);
}

bool ImportExecutor::importZip() {
  ziparchive::Reader archive(archiveFile_);
  if (!archive.isOpen()) {
    log_->error(kZipSource + archive.error());
    showMessageById(33, QStringLiteral("nie można odczytać archiwum"));
    return false;
  }
  // Without a configuration the edition is 0, so the older names are accepted too, and the
  // database file's own name is looked for.
  const int edition = configuration_ != nullptr ? configuration_->getEdition() : 0;
  const QString name = configuration_ != nullptr ? configuration_->getDatabaseFileName() : QFileInfo(databaseFile_).fileName();
  const int index = findDatabaseEntry(archive.entryNames(), candidateEntries(name, edition));
  if (index < 0) {
    showMessageById(34);
    return false;
  }
  // A negative size passes fitsOnDisk and also lifts the byte limit in the callback below.
  const qint64 declared = archive.entrySize(index);
  if (!fitsOnDisk(declared, kZipSource)) return false;
  RestoredDatabase target(databaseFile_);
  qint64 unpacked = 0;
  const bool read = archive.read(index, [&](const char* data, qint64 size) {
    // Counted before writing, so a block that would exceed the declared size is not written: with
    // 100 bytes declared and blocks of 60, the second brings the count to 120 and is refused.
    unpacked += size;
    return (declared < 0 || unpacked <= declared) && target.write(data, size);
  });
  if (!read) {
    // The archive's own fault (a damaged entry) or bytes the new file refused.
    const QString reason = target.userReason().isEmpty() ? QStringLiteral("archiwum jest uszkodzone") : target.userReason();
    log_->error(kZipSource + archiveFile_ + QStringLiteral(": ") + reason + QStringLiteral("; ") + archive.error());
    showMessageById(33, reason);
    return false;
  }
  return install(target, kZipSource);
}

bool ImportExecutor::importFdb() {
  QFile source(archiveFile_);
  if (!source.open(QIODevice::ReadOnly)) {
    // A missing backup changes nothing: the database file stays; the caller tells it.
    log_->error(kFdbSource + archiveFile_ + QStringLiteral(": ") + source.errorString());
    return false;
  }
  if (!fitsOnDisk(source.size(), kFdbSource)) return false;
  RestoredDatabase target(databaseFile_);
  QByteArray chunk;
  // Blocks of at most 1 MiB keep memory use small whatever the file's size. An empty block can
  // mean the end of the file or a read error, which is why source.error() is asked afterwards.
  while (!(chunk = source.read(1 << 20)).isEmpty() && target.write(chunk.constData(), chunk.size())) {
  }
  if (source.error() != QFileDevice::NoError) {
    log_->error(kFdbSource + archiveFile_ + QStringLiteral(": ") + source.errorString());
    showMessageById(33, QStringLiteral("nie można odczytać pliku"));
    return false;
  }
  return install(target, kFdbSource);
}

bool ImportExecutor::fitsOnDisk(qint64 size, const QString& source) {
  const qint64 free = platform::freeBytesIn(QFileInfo(databaseFile_).absolutePath());
  // An unknown size on either side, given as a negative number, does not stop the restore; a
  // database exactly as large as the free space passes.
  if (size < 0 || free < 0 || size <= free) return true;
  log_->error(source + archiveFile_ + QStringLiteral(": the database takes %1 bytes, the disk has %2 free").arg(size).arg(free));
  // Rounds up to whole units of 1048576 bytes: 1 byte shows as 1, 1048577 bytes as 2.
  const auto megabytes = [](qint64 bytes) { return QString::number((bytes + (1 << 20) - 1) >> 20); };
  showMessageById(33, QStringLiteral("za mało miejsca na dysku (baza danych zajmuje %1 MB, wolne jest %2 MB)")
                          .arg(megabytes(size), megabytes(free)));
  return false;
}

bool ImportExecutor::install(RestoredDatabase& target, const QString& source) {
  QString error;
  // Checked before the callback, so no safety copy is made for a database that would be refused
  // anyway.
  if (!target.check(&error)) {
    log_->error(source + archiveFile_ + QStringLiteral(": ") + error);
    showMessageById(33, target.userReason());
    return false;
  }
  // Refused here (no safety copy and the user's No): nothing changes, and nothing to tell.
  if (beforeReplace_ && !beforeReplace_()) return false;
  if (!target.commit(&error)) {
    log_->error(source + archiveFile_ + QStringLiteral(": ") + error);
    showMessageById(33, target.userReason());
    return false;
  }
  return true;
}
