#include "database/OpenFailureCause.h"

#include "platform/system/Folders.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The engine's words for a file it does not take as a database of its own kind, or one
// that ends before its pages do.
constexpr const char* kNotADatabase[] = {"not a valid database", "appears corrupt", "wrong page type",
                                         "unsupported on-disk structure", "during \"read\" operation"};
// Less room than this on the disk of an existing database is a full disk: the engine
// writes at every attach.
constexpr qint64 kFullDisk = 1 << 20;

bool mentions(const QString& text, const char* phrase) {
  return text.contains(QLatin1String(phrase), Qt::CaseInsensitive);
}

// Whether this process (its effective user, as the engine runs) may write into the path.
bool writable(const QString& path) {
  return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0;
}

// The nearest folder of the path that exists: the database's own folder, or the one in
// which it could not be made.
QString nearestExistingFolder(const QString& file) {
  QFileInfo folder(QFileInfo(file).absolutePath());
  while (!folder.exists() && !folder.isRoot()) folder.setFile(folder.absolutePath());
  return folder.absoluteFilePath();
}

}  // namespace

OpenFailureCause findOpenFailureCause(const QString& databaseFile, const QString& engineError, qint64 neededBytes) {
  const QFileInfo file(databaseFile);
  if (databaseFile.isEmpty()) return {};
  const QString folder = nearestExistingFolder(databaseFile);
  if (!file.exists()) {
    // The file is made at the first start (a copy of the template): what kept it away?
    if (!writable(folder)) return {StartupCause::FolderNotWritable, folder};
    const qint64 free = platform::freeBytesIn(folder);
    if (free >= 0 && free < std::max<qint64>(neededBytes, kFullDisk)) return {StartupCause::DiskFull, folder};
    return {};
  }
  if (file.size() == 0) return {StartupCause::NotADatabase, file.absoluteFilePath()};
  for (const char* phrase : kNotADatabase) {
    if (mentions(engineError, phrase)) return {StartupCause::NotADatabase, file.absoluteFilePath()};
  }
  const qint64 free = platform::freeBytesIn(folder);
  if (mentions(engineError, "No space left on device") || (free >= 0 && free < kFullDisk))
    return {StartupCause::DiskFull, folder};
  if (!writable(databaseFile) || mentions(engineError, "Permission denied") ||
      mentions(engineError, "Read-only file system"))
    return {StartupCause::FileNotWritable, file.absoluteFilePath()};
  return {};
}
