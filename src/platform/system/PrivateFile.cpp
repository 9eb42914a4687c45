/*
 * Replaces a file so that readers find either the old content or the whole new one.
 * writePrivateFile makes a temporary file beside the target, which keeps the rename within one
 * folder, then fills it, flushes it and renames it.
 */
#include "platform/system/PrivateFile.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Closes a descriptor and removes the temporary file unless the write was completed.
class TemporaryFile {
 public:
  explicit TemporaryFile(QByteArray path) : path_(std::move(path)) {
    // O_EXCL refuses a name that exists, even as a symbolic link, so the bytes go only into a file
    // made here.
    fd_ = ::open(path_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!kept_) ::unlink(path_.constData());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool isOpen() const { return fd_ >= 0; }

  bool writeAll(const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    // write may take fewer bytes than asked, so the rest is offered again; a call that a signal
    // interrupted is repeated.
    while (left > 0) {
      const ssize_t written = ::write(fd_, data, static_cast<size_t>(left));
      if (written < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      data += written;
      left -= written;
    }
    return ::fsync(fd_) == 0;
  }

  bool closeAndRename(const QByteArray& target) {
    const int fd = fd_;
    // Cleared before the close so that the destructor does not close the same number again, which
    // another thread may have been given meanwhile.
    fd_ = -1;
    if (::close(fd) != 0) return false;
    if (::rename(path_.constData(), target.constData()) != 0) return false;
    kept_ = true;
    return true;
  }

 private:
  QByteArray path_;
  int fd_ = -1;
  bool kept_ = false;
};

}  // namespace

bool writePrivateFile(const QString& path, const QByteArray& bytes) {
  const QByteArray target = QFile::encodeName(path);
  for (int attempt = 0; attempt < 100; ++attempt) {
    TemporaryFile temporary(target + ".tmp" + QByteArray::number(::getpid()) + "-" + QByteArray::number(attempt));
    if (!temporary.isOpen()) {
      if (errno == EEXIST) continue;
      return false;
    }
    return temporary.writeAll(bytes) && temporary.closeAndRename(target);
  }
  return false;
}

bool restrictToOwner(const QString& path) {
  return ::chmod(QFile::encodeName(path).constData(), S_IRUSR | S_IWUSR) == 0;
}

}  // namespace platform
