/*
 * Offers a database file in the physical backup state as a source for the archive. open() must
 * succeed first: it fixes the size and checks the header. source() then supplies a reader that
 * works by offset and clears the backup state from the bytes it passes on. That reader holds a
 * pointer to this object, which must outlive it.
 */
#include "online/zip/LockedDatabaseFile.h"

#include "platform/firebird/HeaderPage.h"

#include <QByteArray>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace headerpage = platform::headerpage;

LockedDatabaseFile::LockedDatabaseFile(const QString& path) : file_(path) {}

bool LockedDatabaseFile::open(QString* error) {
  if (!file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
    if (error) *error = file_.fileName() + QStringLiteral(": ") + file_.errorString();
    return false;
  }
  size_ = file_.size();
  QByteArray head(headerpage::kBackupStateFields, '\0');
  // A file shorter than these header fields fails here, as readAt accepts no partial result.
  const bool read = readAt(0, head.data(), head.size());
  if (!read || headerpage::pageSize(head.constData(), head.size()) == 0 ||
      headerpage::backupState(head.constData()) != headerpage::BackupState::Locked) {
    if (error)
      *error = file_.fileName() + QStringLiteral(": the file is not the database in the physical backup state");
    return false;
  }
  return true;
}

ziparchive::EntrySource LockedDatabaseFile::source() {
  ziparchive::EntrySource source;
  source.size = size_;
  source.readAt = [this](qint64 offset, char* data, qint64 size) {
    if (!readAt(offset, data, size)) return false;
    // Only the caller's buffer is changed; the file on disk keeps its state.
    headerpage::clearBackupState(offset, data, size);
    return true;
  };
  // As a copy of the file records them.
  struct stat info {};
  if (::fstat(file_.handle(), &info) == 0) {
    // The mask drops the file type and keeps the permission bits. When fstat fails, the source's
    // defaults stay.
    source.permissions = static_cast<int>(info.st_mode & 07777);
    source.modified = info.st_mtime;
  }
  return source;
}

bool LockedDatabaseFile::readAt(qint64 offset, char* data, qint64 size) {
  // pread: no shared file position, so the threads read side by side.
  while (size > 0) {
    const ssize_t got = ::pread(file_.handle(), data, static_cast<size_t>(size), static_cast<off_t>(offset));
    // An interrupted call is repeated. A short read goes on with the rest: 60 of 100 bytes leave
    // 40 to read at offset + 60. Zero means the file ended too early and counts as a failure.
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    data += got;
    offset += got;
    size -= got;
  }
  return true;
}
