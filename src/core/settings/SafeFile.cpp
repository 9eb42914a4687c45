/*
 * Probes for the first free name beside the file, then renames the file to it.
 */
#include "core/settings/SafeFile.h"

#include <QFile>

QString keepAside(const QString& path) {
  QString target = path + QStringLiteral(".bad");
  for (int n = 2; QFile::exists(target); ++n) target = path + QStringLiteral(".bad") + QString::number(n);
  return QFile::rename(path, target) ? target : QString();
}
