#include "online/zip/ZipArchive.h"

#include <QFile>
#include <QFileInfo>

#include <zip.h>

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

}  // namespace

bool storeFile(const QString& archivePath, const QString& source, const QString& entryName, QString* error) {
  const QFileInfo sourceInfo(source);
  if (!sourceInfo.isFile()) {
    if (error) *error = source + QStringLiteral(": no such file");
    return false;
  }
  OwnedArchive archive = openArchive(archivePath, ZIP_CREATE, error);
  if (!archive) return false;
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
  return verifyEntry(archivePath, entryName, sourceInfo.size(), error);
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

bool Reader::read(int index, const std::function<bool(const char*, qint64)>& sink) {
  if (!archive_ || index < 0) return false;
  error_.clear();
  return readEntry(archive_.get(), static_cast<zip_uint64_t>(index), sink, &error_);
}

}  // namespace ziparchive
