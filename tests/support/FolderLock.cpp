/*
 * Finds the holder of a folder's lock by matching the folder's device and inode with the entries
 * of /proc/locks.
 */
#include "FolderLock.h"

#include <QFile>
#include <QStringList>

#include <sys/stat.h>
#include <sys/sysmacros.h>

qint64 folderLockHolder(const QString& folder) {
  struct stat info {};
  if (::stat(QFile::encodeName(folder).constData(), &info) != 0) return 0;
  // Lines such as "3: FLOCK  ADVISORY  WRITE 4711 fe:00:10954535 0 EOF": the device's
  // major and minor number in hexadecimal, then the inode.
  const QString file = QStringLiteral("%1:%2:%3")
                           .arg(major(info.st_dev), 2, 16, QLatin1Char('0'))
                           .arg(minor(info.st_dev), 2, 16, QLatin1Char('0'))
                           .arg(quint64(info.st_ino));
  QFile locks(QStringLiteral("/proc/locks"));
  if (!locks.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : locks.readAll().split('\n')) {
    const QStringList fields = QString::fromLatin1(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // In the example above, field 4 is the process 4711 and field 5 the file. A process still
    // waiting for the lock has "->" as field 1, so it is not taken for the holder.
    if (fields.size() >= 6 && fields[1] == QLatin1String("FLOCK") && fields[3] == QLatin1String("WRITE") &&
        fields[5] == file)
      return fields[4].toLongLong();
  }
  return 0;
}
