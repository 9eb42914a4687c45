#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Points XDG_DATA_HOME and XDG_CACHE_HOME at a fresh temporary folder for the lifetime of
// the object, so the program's data and temporary folders are the test's own.
class TempHome {
 public:
  TempHome();
  ~TempHome();
  TempHome(const TempHome&) = delete;
  TempHome& operator=(const TempHome&) = delete;

  QString root() const { return dir_.path(); }
  QString dataHome() const { return dir_.path() + QStringLiteral("/data"); }
  QString cacheHome() const { return dir_.path() + QStringLiteral("/cache"); }
  // The data folder of an edition's product name, with its closing '/'.
  QString dataFolder(const QString& product = QStringLiteral("Tocarra Zevra")) const;

 private:
  QTemporaryDir dir_;
  QByteArray oldData_;
  QByteArray oldCache_;
};

// Reads a whole file; empty when missing.
QByteArray readFile(const QString& path);
// Writes a whole file, replacing it.
void writeFile(const QString& path, const QByteArray& bytes);
