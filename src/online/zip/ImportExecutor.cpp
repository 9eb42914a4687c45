#include "online/zip/ImportExecutor.h"

#include "core/config/IConfiguration.h"
#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "online/zip/RestoredDatabase.h"
#include "online/zip/ZipArchive.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString kZipSource = QStringLiteral("CommonCode\\class\\ExportImport\\ImportExecutor ImportExecutor::importZip ");
const QString kFdbSource = QStringLiteral("CommonCode\\class\\ExportImport\\ImportExecutor ImportExecutor::importFdb ");
constexpr int kContractsEdition = 4;

QString entryKey(QString name) { return name.replace(QLatin1Char('\\'), QLatin1Char('/')).toLower(); }

}  // namespace

QStringList ImportExecutor::candidateEntries(const QString& databaseFileName, int edition) {
  QStringList names = {databaseFileName, QStringLiteral("db/") + databaseFileName};
  if (edition != kContractsEdition) {
    const QStringList legacy = {QStringLiteral("Lumeno6.fdb"), QStringLiteral("Lumeno7.fdb"),
                                QStringLiteral("Lumeno8.fdb"), QStringLiteral("Dalvenne.fdb")};
    for (const QString& name : legacy) names << QStringLiteral("db/") + name;
    names << legacy;
  }
  return names;
}

int ImportExecutor::findDatabaseEntry(const QStringList& entryNames, const QStringList& candidates) {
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
  return restored && QFile::exists(databaseFile_);
}

bool ImportExecutor::importZip() {
  ziparchive::Reader archive(archiveFile_);
  if (!archive.isOpen()) {
    log_->error(kZipSource + archive.error());
    showMessageById(33);
    return false;
  }
  const int edition = configuration_ != nullptr ? configuration_->getEdition() : 0;
  const QString name = configuration_ != nullptr ? configuration_->getDatabaseFileName() : QFileInfo(databaseFile_).fileName();
  const int index = findDatabaseEntry(archive.entryNames(), candidateEntries(name, edition));
  if (index < 0) {
    showMessageById(34);
    return false;
  }
  RestoredDatabase target(databaseFile_);
  QString error;
  const bool read = archive.read(index, [&target](const char* data, qint64 size) { return target.write(data, size); });
  if (!read || !target.commit(&error)) {
    log_->error(kZipSource + (read ? error : archive.error()));
    showMessageById(33);
    return false;
  }
  return true;
}

bool ImportExecutor::importFdb() {
  QFile source(archiveFile_);
  if (!source.open(QIODevice::ReadOnly)) {
    // A missing backup changes nothing: the database file stays.
    log_->error(kFdbSource + archiveFile_ + QStringLiteral(": ") + source.errorString());
    return false;
  }
  RestoredDatabase target(databaseFile_);
  QByteArray chunk;
  // A failed write leaves the target closed, which commit reports.
  while (!(chunk = source.read(1 << 20)).isEmpty() && target.write(chunk.constData(), chunk.size())) {
  }
  QString error;
  if (source.error() == QFileDevice::NoError) {
    if (target.commit(&error)) return true;
  } else {
    error = source.errorString();
  }
  log_->error(kFdbSource + archiveFile_ + QStringLiteral(": ") + error);
  return false;
}
