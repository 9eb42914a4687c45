#include "core/settings/SafeFile.h"

#include <QFile>
#include <QSaveFile>

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    if (error) *error = file.errorString();
    file.cancelWriting();
    return false;
  }
  return true;
}

QString keepAside(const QString& path) {
  QString target = path + QStringLiteral(".bad");
  for (int n = 2; QFile::exists(target); ++n) target = path + QStringLiteral(".bad") + QString::number(n);
  return QFile::rename(path, target) ? target : QString();
}
