/*
 * Replaces files by writing a temporary file beside the target and renaming it over the target. An
 * AtomicFile goes through creation, write(), finish() and commit() in that order; the first
 * failure closes the descriptor, which makes the later steps return false. The destructor removes
 * whatever was not committed. The free functions build on this class, and writeFileReplacing()
 * adds an overwrite in place for folders that refuse new files or renames.
 */
#include "platform/system/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
constexpr mode_t kDefaultMode = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;  // less the umask

// The file a path finally names: links are followed (at most 128 of them), so replacing
// the file does not replace a link with a plain file. A missing target is fine.
QString resolveLinks(const QString& path) {
  // The temporary file is named after the resolved path, so it lies in the real file's folder; a
  // rename cannot cross file systems. If the chain is still a link after 128 steps, the path is
  // used as given.
  QFileInfo info(path);
  for (int depth = 0; depth < 128 && info.isSymLink(); ++depth) info.setFile(info.symLinkTarget());
  return info.isSymLink() ? path : info.filePath();
}

}  // namespace

AtomicFile::AtomicFile(const QString& path, FileAccess access)
    : target_(QFile::encodeName(resolveLinks(path))) {
  struct stat existing {};
  const bool replacing = ::stat(target_.constData(), &existing) == 0;
  // Private until the old file's permissions are copied, so nobody else can open it.
  const mode_t createMode = access == FileAccess::OwnerOnly || replacing ? kOwnerOnly : kDefaultMode;
  // O_EXCL refuses a name that already exists, so the file opened is always a new one. A taken
  // name moves on to the next number, up to 100 tries; any other error ends the search at once.
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary_ = target_ + ".tmp" + QByteArray::number(::getpid()) + "-" + QByteArray::number(attempt);
    fd_ = ::open(temporary_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, createMode);
    if (fd_ >= 0 || errno != EEXIST) break;
  }
  if (fd_ < 0) {
    temporary_.clear();  // nothing of ours to remove
    fail("create");
    return;
  }
  // Keep copies all permission bits. OwnerOnly only takes bits away: 0644 becomes 0600. For a new
  // file the stat result is empty, so the mode is applied only when replacing.
  const mode_t mode = access == FileAccess::Keep ? existing.st_mode & 07777 : existing.st_mode & kOwnerOnly;
  // fchmod is not subject to the umask, and it runs before any content is written.
  if (replacing && ::fchmod(fd_, mode) != 0) fail("chmod");
}

AtomicFile::~AtomicFile() {
  if (fd_ >= 0) ::close(fd_);
  // After a commit the temporary name no longer belongs to this object, so it is left alone.
  if (!committed_ && !temporary_.isEmpty()) ::unlink(temporary_.constData());
}

// Reads errno, so nothing that may change it should come between the failed step and this call.
// Only the first failure is recorded; a later one just makes sure the descriptor is closed.
void AtomicFile::fail(const char* step) {
  const bool refused = errno == EACCES || errno == EPERM;
  if (error_.isEmpty()) {
    errorNumber_ = errno;
    // The step names are compared here, so "create" and "rename" must match the callers' strings,
    // or writeFileReplacing() loses its fallback. A refused chmod concerns the file and not the
    // folder.
    folderRefused_ = refused && (std::strcmp(step, "create") == 0 || std::strcmp(step, "rename") == 0);
    const QByteArray& file = temporary_.isEmpty() ? target_ : temporary_;
    error_ = QString::fromLatin1(step) + QLatin1Char(' ') + QFile::decodeName(file) + QStringLiteral(": ") +
             QString::fromLocal8Bit(std::strerror(errno));
  }
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool AtomicFile::write(const char* data, qsizetype size) {
  // The system may take fewer bytes than asked, so the loop continues with the rest; an
  // interrupted call is simply repeated. After finish() the descriptor is gone and write() returns
  // false.
  while (isOpen() && size > 0) {
    const ssize_t written = ::write(fd_, data, static_cast<size_t>(size));
    if (written < 0) {
      if (errno == EINTR) continue;
      fail("write");
      break;
    }
    data += written;
    size -= written;
  }
  return isOpen();
}

bool AtomicFile::finish() {
  if (!isOpen()) return false;
  // The data must be on disk before commit() renames the file, or a crash could leave the target's
  // name on incomplete contents.
  if (::fsync(fd_) != 0) {
    fail("fsync");
    return false;
  }
  const int fd = fd_;
  // Cleared before closing so that neither fail() nor the destructor closes the same number again,
  // which could by then belong to another file.
  fd_ = -1;
  if (::close(fd) != 0) {
    fail("close");
    return false;
  }
  finished_ = true;
  return true;
}

bool AtomicFile::commit() {
  if (!finished_ && !finish()) return false;
  // A second commit, or one after a failed rename, returns false without touching the target.
  if (committed_ || !error_.isEmpty()) return false;
  if (::rename(temporary_.constData(), target_.constData()) != 0) {
    fail("rename");
    return false;
  }
  committed_ = true;
  return true;
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, FileAccess access, QString* error) {
  AtomicFile file(path, access);
  if (file.write(bytes) && file.commit()) return true;
  if (error) *error = file.errorString();
  return false;
}

namespace {

// Overwrites an existing file from its start, cuts it to the new length and flushes it.
bool writeInPlace(const QString& path, const QByteArray& bytes, QString* error) {
  const QByteArray name = QFile::encodeName(resolveLinks(path));
  // Must run before the descriptor is closed, since close() may change errno.
  const auto failed = [&](const char* step) {
    if (error) *error = QString::fromLatin1(step) + QLatin1Char(' ') + path + QStringLiteral(": ") +
                        QString::fromLocal8Bit(std::strerror(errno));
    return false;
  };
  // Without O_CREAT a missing file is an error, and without O_TRUNC the old contents are not
  // dropped on opening.
  const int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return failed("open");
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::pwrite(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done), done);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) {
      failed("write");
      ::close(fd);
      return false;
    }
    done += written;
  }
  // Cuts off the old tail: 60 new bytes over a file of 100 would otherwise leave 40 old ones
  // behind.
  if (::ftruncate(fd, bytes.size()) != 0 || ::fsync(fd) != 0) {
    failed("flush");
    ::close(fd);
    return false;
  }
  if (::close(fd) != 0) return failed("close");
  return true;
}

}  // namespace

bool writeFileReplacing(const QString& path, const QByteArray& bytes, QString* error, FileAccess access) {
  QString atomicError;
  bool refused = false;
  {
    // The inner block ends the AtomicFile, and so removes its temporary file, before the file is
    // written in place; the error and the reason are copied out first.
    AtomicFile file(path, access);
    if (file.write(bytes) && file.commit()) return true;
    atomicError = file.errorString();
    refused = file.folderRefused();
  }
  // Other failures, such as a full disk, get no second try, because overwriting in place could
  // then ruin the old contents.
  if (refused && QFileInfo::exists(path)) {
    QString inPlaceError;
    if (writeInPlace(path, bytes, &inPlaceError)) return true;
    atomicError += QStringLiteral("; ") + inPlaceError;
  }
  if (error) *error = atomicError;
  return false;
}

bool copyFileAtomically(const QString& source, const QString& target, FileAccess access, QString* error) {
  QFile input(source);
  if (!input.open(QIODevice::ReadOnly)) {
    if (error) *error = input.errorString();
    return false;
  }
  AtomicFile output(target, access);
  QByteArray buffer;
  // Reads up to 1 MiB at a time, so a file of 2.5 MiB takes three reads with data. When a write
  // fails, the commit below fails too and its error is reported.
  while (!(buffer = input.read(1 << 20)).isEmpty()) {
    if (!output.write(buffer)) break;
  }
  // An empty read means either the end or an error, so this must be settled before the commit, or
  // a shortened copy could replace the target.
  if (input.error() != QFileDevice::NoError) {
    if (error) *error = input.errorString();
    return false;
  }
  if (output.commit()) return true;
  if (error) *error = output.errorString();
  return false;
}

bool restrictToOwner(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  struct stat existing {};
  if (::stat(name.constData(), &existing) != 0) return false;
  return ::chmod(name.constData(), existing.st_mode & kOwnerOnly) == 0;
}

QStringList removeAtomicFileLeftovers(const QString& folder) {
  // Must follow the names the constructor builds: "a.txt.tmp4211-0" matches, "a.tmp" does not.
  static const QRegularExpression leftover(QStringLiteral("^.+\\.tmp[0-9]+-[0-9]+$"));
  QStringList removed;
  const QDir dir(folder);
  // Hidden files are included because a target's name may start with a dot.
  for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
    if (leftover.match(file.fileName()).hasMatch() && QFile::remove(file.filePath())) removed << file.fileName();
  }
  return removed;
}

}  // namespace platform
