#include "online/zip/ZipArchive.h"

#include "online/zip/ParallelDeflate.h"
#include "platform/system/AtomicFile.h"

#include <QFile>

#include <zip.h>
#include <zlib.h>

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

// Reads an entry to its end; libzip checks the CRC when the last byte has been read. With
// ZIP_FL_COMPRESSED the stored (deflated) data is read as it is, unchecked.
bool readEntry(zip_t* archive, zip_uint64_t index, zip_flags_t flags,
               const std::function<bool(const char*, qint64)>& sink, QString* error) {
  std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive, index, flags));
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

quint32 crcOf(quint32 crc, const char* data, qint64 size) {
  return static_cast<quint32>(crc32(crc, reinterpret_cast<const Bytef*>(data), static_cast<uInt>(size)));
}

// What was handed to libzip as the entry's data.
struct WrittenEntry {
  qint64 size = 0;            // the source bytes
  quint32 crc = 0;            // of the source bytes
  qint64 compressedSize = 0;  // the deflated stream
  quint32 compressedCrc = 0;  // of the deflated stream
};

// Hands libzip the entry's data already deflated (by ParallelDeflate), as a source whose
// statistics name the method; libzip then copies it into the archive as it comes. The CRC
// and the deflated size are told once everything has been read.
class DeflatedSource {
 public:
  explicit DeflatedSource(const EntrySource& source) : source_(source) { zip_error_init(&error_); }
  ~DeflatedSource() { zip_error_fini(&error_); }
  DeflatedSource(const DeflatedSource&) = delete;
  DeflatedSource& operator=(const DeflatedSource&) = delete;

  zip_source_t* make(zip_t* archive) { return zip_source_function(archive, &DeflatedSource::command, this); }
  const WrittenEntry& written() const { return written_; }
  int permissions() const { return source_.permissions; }
  bool ended() const { return ended_; }
  // Why the data could not be made; empty when it could.
  QString failure() const { return failure_; }

 private:
  static zip_int64_t command(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    auto* self = static_cast<DeflatedSource*>(state);
    switch (command) {
      case ZIP_SOURCE_OPEN: return self->guarded([&] { return self->open(); });
      case ZIP_SOURCE_READ:
        return self->guarded([&] { return self->read(static_cast<char*>(data), static_cast<qint64>(length)); });
      case ZIP_SOURCE_CLOSE:
        self->deflate_.reset();  // its threads and the pieces they hold go
        return 0;
      case ZIP_SOURCE_STAT: return self->stat(data, length);
      case ZIP_SOURCE_ERROR: return zip_error_to_data(&self->error_, data, length);
      case ZIP_SOURCE_FREE: return 0;
      case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
      default:
        zip_error_set(&self->error_, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
  }

  // Nothing may unwind through libzip: a failure becomes its read error.
  template <class Step>
  zip_int64_t guarded(Step&& step) {
    try {
      return step();
    } catch (const std::exception& e) {
      failure_ = QString::fromLocal8Bit(e.what());
      zip_error_set(&error_, ZIP_ER_READ, 0);
      return -1;
    }
  }

  zip_int64_t open() {
    // (Opened again, the stream starts again.)
    deflate_ = std::make_unique<ParallelDeflate>(source_.size, source_.readAt);
    part_.clear();
    partAt_ = 0;
    ended_ = false;
    written_ = WrittenEntry{};
    written_.size = source_.size;
    written_.compressedCrc = crcOf(0, nullptr, 0);
    return 0;
  }

  zip_int64_t read(char* data, qint64 length) {
    qint64 filled = 0;
    while (filled < length && !ended_) {
      if (partAt_ == part_.size()) {
        partAt_ = 0;
        if (deflate_->next(&part_)) continue;
        part_.clear();
        if (!deflate_->error().isEmpty()) {
          failure_ = deflate_->error();
          zip_error_set(&error_, ZIP_ER_READ, 0);
          return -1;
        }
        ended_ = true;
        written_.crc = deflate_->crc();
        break;
      }
      const qint64 piece = std::min(length - filled, static_cast<qint64>(part_.size()) - partAt_);
      std::memcpy(data + filled, part_.constData() + partAt_, static_cast<size_t>(piece));
      written_.compressedCrc = crcOf(written_.compressedCrc, data + filled, piece);
      written_.compressedSize += piece;
      partAt_ += piece;
      filled += piece;
    }
    return filled;
  }

  zip_int64_t stat(void* data, zip_uint64_t length) {
    if (length < sizeof(zip_stat_t)) {
      zip_error_set(&error_, ZIP_ER_INVAL, 0);
      return -1;
    }
    auto* stat = static_cast<zip_stat_t*>(data);
    zip_stat_init(stat);
    stat->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_MTIME;
    stat->size = static_cast<zip_uint64_t>(source_.size);
    stat->comp_method = ZIP_CM_DEFLATE;
    stat->mtime = source_.modified;
    if (ended_) {
      stat->valid |= ZIP_STAT_CRC | ZIP_STAT_COMP_SIZE;
      stat->crc = written_.crc;
      stat->comp_size = static_cast<zip_uint64_t>(written_.compressedSize);
    }
    return sizeof(zip_stat_t);
  }

  const EntrySource& source_;
  std::unique_ptr<ParallelDeflate> deflate_;
  QByteArray part_;
  qint64 partAt_ = 0;
  bool ended_ = false;
  WrittenEntry written_;
  QString failure_;
  zip_error_t error_;
};

// The written archive read back: the entry is there, deflated, with the size and CRC of the
// source bytes, and its stored data is the stream that was handed over (each piece of which
// was inflated and compared as it was made).
bool verifyEntry(const QString& archivePath, const QString& entryName, const WrittenEntry& written, QString* error) {
  OwnedArchive archive = openArchive(archivePath, ZIP_RDONLY | ZIP_CHECKCONS, error);
  if (!archive) return false;
  const zip_int64_t index = zip_name_locate(archive.get(), entryName.toUtf8().constData(), 0);
  zip_stat_t stat;
  if (index < 0 || zip_stat_index(archive.get(), static_cast<zip_uint64_t>(index), 0, &stat) != 0) {
    if (error) *error = archivePath + QStringLiteral(": the entry ") + entryName + QStringLiteral(" is missing");
    return false;
  }
  if (static_cast<qint64>(stat.size) != written.size || stat.crc != written.crc || stat.comp_method != ZIP_CM_DEFLATE ||
      static_cast<qint64>(stat.comp_size) != written.compressedSize) {
    if (error) *error = archivePath + QStringLiteral(": the entry ") + entryName + QStringLiteral(" is not as written");
    return false;
  }
  qint64 read = 0;
  quint32 crc = crcOf(0, nullptr, 0);
  const bool sound = readEntry(archive.get(), static_cast<zip_uint64_t>(index), ZIP_FL_COMPRESSED,
                               [&](const char* data, qint64 size) {
                                 read += size;
                                 crc = crcOf(crc, data, size);
                                 return true;
                               },
                               error);
  if (sound && read == written.compressedSize && crc == written.compressedCrc) return true;
  if (error && error->isEmpty())
    *error = archivePath + QStringLiteral(": the stored data of ") + entryName + QStringLiteral(" is not as written");
  return false;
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

bool storeInArchive(const QString& archivePath, const QString& entryName, DeflatedSource& data, QString* error) {
  OwnedArchive archive = openArchive(archivePath, ZIP_CREATE, error);
  if (!archive) return false;
  platform::restrictToOwner(archivePath);
  zip_source_t* source = data.make(archive.get());
  if (source == nullptr) {
    if (error) *error = archiveError(archive.get());
    return false;
  }
  const zip_int64_t index =
      zip_file_add(archive.get(), entryName.toUtf8().constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    zip_source_free(source);
    if (error) *error = archiveError(archive.get());
    return false;
  }
  const zip_uint32_t attributes = static_cast<zip_uint32_t>(S_IFREG | (data.permissions() & 07777)) << 16;
  if (zip_file_set_external_attributes(archive.get(), static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                       attributes) != 0) {
    if (error) *error = archiveError(archive.get());
    return false;
  }
  // The data is made and the archive written here, into a new file renamed over the old.
  if (zip_close(archive.get()) != 0) {
    if (error) {
      *error = archivePath + QStringLiteral(": ") + archiveError(archive.get());
      if (!data.failure().isEmpty()) *error += QStringLiteral(" (") + data.failure() + QLatin1Char(')');
    }
    return false;
  }
  (void)archive.release();
  if (data.ended()) return true;
  if (error) *error = archivePath + QStringLiteral(": the entry's data was not read to its end");
  return false;
}

}  // namespace

bool storeEntry(const QString& archivePath, const QString& entryName, const EntrySource& source, QString* error) {
  bool created = false;
  if (!createOwnerOnlyArchive(archivePath, &created, error)) return false;
  DeflatedSource data(source);
  if (storeInArchive(archivePath, entryName, data, error)) return verifyEntry(archivePath, entryName, data.written(), error);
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
  return readEntry(archive_.get(), static_cast<zip_uint64_t>(index), 0, sink, &error_);
}

}  // namespace ziparchive
