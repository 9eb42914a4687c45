/*
 * Gives a test its own data and cache folders by redirecting two environment variables, and reads
 * and writes whole files for it.
 */
#include "TempHome.h"

#include <QDir>
#include <QFile>

TempHome::TempHome() : oldData_(qgetenv("XDG_DATA_HOME")), oldCache_(qgetenv("XDG_CACHE_HOME")) {
  QDir().mkpath(dataHome());
  QDir().mkpath(cacheHome());
  qputenv("XDG_DATA_HOME", dataHome().toLocal8Bit());
  qputenv("XDG_CACHE_HOME", cacheHome().toLocal8Bit());
}

// A variable that was unset comes back empty, which the XDG rules treat alike.
TempHome::~TempHome() {
  qputenv("XDG_DATA_HOME", oldData_);
  qputenv("XDG_CACHE_HOME", oldCache_);
}

QString TempHome::dataFolder(const QString& product) const {
  return dataHome() + QStringLiteral("/Brenvik/") + product + QLatin1Char('/');
}

QByteArray readFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// The folder must exist already: opening a file does not create it.
void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}
