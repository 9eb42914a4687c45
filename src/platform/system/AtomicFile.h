#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

namespace platform {

// Who may read a file written through AtomicFile.
enum class FileAccess {
  // The permissions of the file being replaced; a new file gets the process's defaults.
  Keep,
  // Only the owner may read or write (mode 0600), from the temporary file's creation on,
  // so a secret is never readable by others, not even for a moment. A file being replaced
  // keeps its mode where that is stricter (0400 stays 0400).
  OwnerOnly,
};

// Replaces a whole file without ever leaving a half-written one behind: the bytes go to a
// new temporary file beside the target, which is flushed to disk and renamed over the
// target only on commit(). Until then, and whenever a step fails, the old file stays as it
// was; the temporary file is removed unless it was committed. A link is followed, so the
// file it points to is replaced.
class AtomicFile {
 public:
  explicit AtomicFile(const QString& path, FileAccess access = FileAccess::Keep);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // False when the temporary file could not be created or an earlier step failed.
  bool isOpen() const { return fd_ >= 0; }
  bool write(const char* data, qsizetype size);
  bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
  // Flushes the written bytes to disk and closes the temporary file, which stays (see
  // temporaryPath) until commit() renames it or the object goes; false on failure. For a
  // file that is to be checked whole before it replaces the target.
  bool finish();
  // The temporary file while it exists; empty when it could not be made.
  QString temporaryPath() const { return QFile::decodeName(temporary_); }
  // Makes the written bytes the file's contents (finishing first where needed); false
  // (and the old file kept) on failure.
  bool commit();
  // The reason of the first failure; empty while everything worked.
  QString errorString() const { return error_; }
  // The system's error number of the first failure (ENOSPC for a full disk); 0 while
  // everything worked.
  int errorNumber() const { return errorNumber_; }
  // Whether the failure was the folder's permission: no new file or no rename in it. The
  // file itself may still be writable.
  bool folderRefused() const { return folderRefused_; }

 private:
  void fail(const char* step);

  QByteArray target_;
  QByteArray temporary_;
  int fd_ = -1;
  bool finished_ = false;
  bool committed_ = false;
  bool folderRefused_ = false;
  int errorNumber_ = 0;
  QString error_;
};

// Writes the whole file through an AtomicFile. On failure the old file stays as it was and,
// when error is given, the reason is stored there.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, FileAccess access = FileAccess::Keep,
                         QString* error = nullptr);

// Writes the whole file through an AtomicFile; when the file's folder takes no new file (a
// folder one may not write, holding a file one may), the existing file is rewritten in
// place and flushed instead: not in one step, but written. On failure the reason is stored
// in error when given.
bool writeFileReplacing(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                        FileAccess access = FileAccess::Keep);

// Copies the source over the target through an AtomicFile, so a failed copy never leaves a
// broken or half-written target. On failure the reason is stored in error when given.
bool copyFileAtomically(const QString& source, const QString& target, FileAccess access = FileAccess::Keep,
                        QString* error = nullptr);

// Restricts an existing file to its owner (mode 0600), or keeps its mode where that is
// stricter.
bool restrictToOwner(const QString& path);

// Removes the temporary files an AtomicFile leaves behind when its process is killed
// before it ends (<name>.tmp<pid>-<n>) from the folder, and only those; the names of the
// files removed are returned. Call it only while no other process writes in the folder.
QStringList removeAtomicFileLeftovers(const QString& folder);

}  // namespace platform
