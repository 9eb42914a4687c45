#include "platform/system/Folders.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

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

bool makeFolder(const QString& path) { return QDir().mkpath(path); }

bool makePrivateFolder(const QString& path) {
  if (!makeFolder(path)) return false;
  return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString withTrailingSlash(const QString& path) {
  QString p = path;
  while (p.endsWith(QLatin1Char('/')) && p.size() > 1) p.chop(1);
  return p == QLatin1String("/") ? p : p + QLatin1Char('/');
}

}  // namespace platform
