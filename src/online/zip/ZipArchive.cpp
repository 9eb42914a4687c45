#include "online/zip/ZipArchive.h"

#include "platform/system/AtomicFile.h"

#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ziparchive {

namespace {

constexpr qint64 kChunk = 1 << 20;

QString zipErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  const QString text = QString::fromUtf8(zip_error_strerror(&error));
  zip_error_fini(&error);
  return text;
}

QString archiveError(zip_t* archive) { return QString::fromUtf8(zip_strerror(archive)); }

struct ArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using OwnedArchive = std::unique_ptr<zip_t, ArchiveCloser>;

struct FileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

OwnedArchive openArchive(const QString& path, int flags, QString* error) {
  int code = 0;
  zip_t* archive = zip_open(QFile::encodeName(path).constData(), flags, &code);
  if (archive == nullptr && error) *error = path + QStringLiteral(": ") + zipErrorText(code);
  return OwnedArchive(archive);
}

// Reads an entry to its end; libzip checks the CRC when the last byte has been read.
bool readEntry(zip_t* archive, zip_uint64_t index, const std::function<bool(const char*, qint64)>& sink,
               QString* error) {
  std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive, index, 0));
  if (!file) {
    if (error) *error = archiveError(archive);
    return false;
  }
  std::unique_ptr<char[]> buffer(new char[kChunk]);
  for (;;) {
    const zip_int64_t got = zip_fread(file.get(), buffer.get(), kChunk);
    if (got < 0) {
      if (error) *error = QString::fromUtf8(zip_file_strerror(file.get()));
      return false;
    }
    if (got == 0) break;
    if (!sink(buffer.get(), got)) {
      if (error && error->isEmpty()) *error = QStringLiteral("the entry's data was refused");
      return false;
    }
  }
  const int closed = zip_fclose(file.release());
  if (closed != 0) {
    if (error) *error = zipErrorText(closed);
    return false;
  }
  return true;
}

// The written archive read back: the entry is there, as long as the file, and sound.
bool verifyEntry(const QString& archivePath, const QString& entryName, qint64 expectedSize, QString* error) {
  OwnedArchive archive = openArchive(archivePath, ZIP_RDONLY | ZIP_CHECKCONS, error);
  if (!archive) return false;
  const zip_int64_t index = zip_name_locate(archive.get(), entryName.toUtf8().constData(), 0);
  zip_stat_t stat;
  if (index < 0 || zip_stat_index(archive.get(), static_cast<zip_uint64_t>(index), 0, &stat) != 0) {
    if (error) *error = archivePath + QStringLiteral(": the entry ") + entryName + QStringLiteral(" is missing");
    return false;
  }
  if (static_cast<qint64>(stat.size) != expectedSize) {
    if (error) *error = archivePath + QStringLiteral(": the entry ") + entryName + QStringLiteral(" has the wrong size");
    return false;
  }
  qint64 read = 0;
  const bool sound = readEntry(archive.get(), static_cast<zip_uint64_t>(index),
                               [&read](const char*, qint64 size) { read += size; return true; }, error);
  return sound && read == expectedSize;
}

// An archive holds the whole business database: only its owner may read it. libzip
// writes an archive through a temporary file made with the mode the archive has when it
// is closed, so a new archive is first made here as an empty one (its end record alone),
// owner only; an existing one is restricted once libzip has taken it as an archive.
// created tells whether the archive was made here (and is to go again when the store
// fails).
bool createOwnerOnlyArchive(const QString& archivePath, bool* created, QString* error) {
  *created = false;
  const QByteArray name = QFile::encodeName(archivePath);
  const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0 && errno == EEXIST) return true;
  if (fd < 0) {
    if (error) *error = archivePath + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
    return false;
  }
  *created = true;
  static const char kEmptyArchive[22] = {'P', 'K', 5, 6};
  const bool written = ::write(fd, kEmptyArchive, sizeof kEmptyArchive) == static_cast<ssize_t>(sizeof kEmptyArchive);
  const int writeErrno = errno;
  ::close(fd);
  if (written) return true;
  ::unlink(name.constData());
  *created = false;
  if (error) *error = archivePath + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(writeErrno));
  return false;
}

bool storeInArchive(const QString& archivePath, const QString& source, const QString& entryName, QString* error) {
  OwnedArchive archive = openArchive(archivePath, ZIP_CREATE, error);
  if (!archive) return false;
  platform::restrictToOwner(archivePath);
  zip_source_t* data = zip_source_file(archive.get(), QFile::encodeName(source).constData(), 0, 0);
  if (data == nullptr) {
    if (error) *error = source + QStringLiteral(": ") + archiveError(archive.get());
    return false;
  }
  const zip_int64_t index =
      zip_file_add(archive.get(), entryName.toUtf8().constData(), data, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    zip_source_free(data);
    if (error) *error = archiveError(archive.get());
    return false;
  }
  // The fastest deflate: three times the speed of the default level for a few per cent more
  // archive (a database compresses to about a sixth either way).
  if (zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1) != 0) {
    if (error) *error = archiveError(archive.get());
    return false;
  }
  // The file is read and the archive written here, into a new file renamed over the old.
  if (zip_close(archive.get()) != 0) {
    if (error) *error = archivePath + QStringLiteral(": ") + archiveError(archive.get());
    return false;
  }
  (void)archive.release();
  return true;
}

}  // namespace

bool storeFile(const QString& archivePath, const QString& source, const QString& entryName, QString* error) {
  const QFileInfo sourceInfo(source);
  if (!sourceInfo.isFile()) {
    if (error) *error = source + QStringLiteral(": no such file");
    return false;
  }
  bool created = false;
  if (!createOwnerOnlyArchive(archivePath, &created, error)) return false;
  if (storeInArchive(archivePath, source, entryName, error)) return verifyEntry(archivePath, entryName, sourceInfo.size(), error);
  if (created) QFile::remove(archivePath);
  return false;
}

void Reader::Closer::operator()(zip* archive) const { zip_discard(archive); }

Reader::Reader(const QString& path) {
  OwnedArchive archive = openArchive(path, ZIP_RDONLY | ZIP_CHECKCONS, &error_);
  archive_.reset(archive.release());
}

Reader::~Reader() = default;

QStringList Reader::entryNames() const {
  QStringList names;
  if (!archive_) return names;
  const zip_int64_t count = zip_get_num_entries(archive_.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(archive_.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    names << (name != nullptr ? QString::fromUtf8(name) : QString());
  }
  return names;
}

qint64 Reader::entrySize(int index) const {
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (!archive_ || index < 0 || zip_stat_index(archive_.get(), static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
      (stat.valid & ZIP_STAT_SIZE) == 0)
    return -1;
  return static_cast<qint64>(stat.size);
}

bool Reader::read(int index, const std::function<bool(const char*, qint64)>& sink) {
  if (!archive_ || index < 0) return false;
  error_.clear();
  return readEntry(archive_.get(), static_cast<zip_uint64_t>(index), sink, &error_);
}

}  // namespace ziparchive
