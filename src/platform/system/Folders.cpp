/*
 * Finds the folders where a user's files belong, creates folders with or without owner-only
 * access, and measures free disk space. Paths taken from the environment go through
 * QDir::cleanPath, which also drops a trailing '/', while downloadFolder passes Qt's answer on as
 * it is. The only state is the probe function that, once set, answers freeBytesIn in place of the
 * disk.
 */
#include "platform/system/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

namespace platform {
namespace {

QString fromEnvironmentOr(const char* variable, const QString& fallbackUnderHome) {
  const QString value = qEnvironmentVariable(variable);
  if (!value.isEmpty()) return QDir::cleanPath(value);
  return QDir::cleanPath(QDir::homePath() + QLatin1Char('/') + fallbackUnderHome);
}

}  // namespace

QString dataHome() { return fromEnvironmentOr("XDG_DATA_HOME", QStringLiteral(".local/share")); }

QString cacheHome() { return fromEnvironmentOr("XDG_CACHE_HOME", QStringLiteral(".cache")); }

QString downloadFolder() { return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation); }

QString documentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return QDir::cleanPath(documents);
  return QDir::cleanPath(QDir::homePath());
}

QString fileDialogFolder(const QString& lastUsed) {
  const QString last = lastUsed.trimmed();
  if (!last.isEmpty() && QFileInfo(last).isDir()) return QDir::cleanPath(last);
  return documentsFolder();
}

bool makeFolder(const QString& path) { return QDir().mkpath(path); }

bool makePrivateFolder(const QString& path) {
  // An existing folder is narrowed too, since the permissions are set whether or not anything was
  // made. Parents made on the way keep the default mode.
  if (!makeFolder(path)) return false;
  return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool makeFolderPrivateWhenNew(const QString& path) {
  // Without the cleaning, "/a/b/" would give "/a/b" as its own parent, and makeFolder would create
  // it with the default mode before the private mkdir.
  const QString clean = QDir::cleanPath(path);
  if (QFileInfo(clean).isDir()) return true;
  const QString parent = QFileInfo(clean).path();
  if (!makeFolder(parent)) return false;
  // Made with its mode at once: no moment in which others could enter it.
  QDir().mkdir(clean, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return QFileInfo(clean).isDir();  // also when another process made it meanwhile
}

namespace {

std::function<qint64(const QString&)>& freeSpaceProbe() {
  static std::function<qint64(const QString&)> probe;
  return probe;
}

}  // namespace

qint64 freeBytesIn(const QString& folder) {
  if (freeSpaceProbe()) return freeSpaceProbe()(folder);
  const QStorageInfo storage(folder);
  return storage.isValid() ? storage.bytesAvailable() : -1;
}

void setFreeSpaceProbe(std::function<qint64(const QString& folder)> probe) { freeSpaceProbe() = std::move(probe); }

QString withTrailingSlash(const QString& path) {
  // "/a//" is cut to "/a" and gets one '/'. "//" is cut no further than "/", and an empty text
  // becomes "/".
  QString p = path;
  while (p.endsWith(QLatin1Char('/')) && p.size() > 1) p.chop(1);
  return p == QLatin1String("/") ? p : p + QLatin1Char('/');
}

}  // namespace platform
