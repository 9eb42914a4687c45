#pragma once

#include <QString>
#include <QStringList>

#include <ctime>
#include <functional>
#include <memory>

struct zip;  // libzip's archive

// The zip archives of the backup, through libzip: the program picks every entry it reads
// and writes every file itself, so an archive's names never decide where a file lands.
namespace ziparchive {

// The bytes of an entry to store: their size and their reading from an offset, which may
// run on several threads at once (false when the bytes cannot be read); the file's
// permissions and time of change that the entry records for an unzip to give back.
struct EntrySource {
  qint64 size = 0;
  std::function<bool(qint64 offset, char* data, qint64 size)> readAt;
  int permissions = 0600;  // (an entry holds business data: its owner's only)
  std::time_t modified = std::time(nullptr);
};

// Stores the bytes in the archive as one deflated entry of that name (Zip64 when it needs
// it), deflated on several threads and streamed into the archive. An existing archive keeps
// its other entries and has an entry of that name replaced; it is rewritten beside itself
// and renamed, so a failure leaves it as it was. Every deflated piece is inflated back and
// compared with its bytes, and the written archive is read again: the entry is there with
// the size and CRC of the bytes, and its stored data is the data that was written. The
// archive is its owner's only (mode 0600, or a stricter mode it had). False with the reason
// in error on any failure.
bool storeEntry(const QString& archive, const QString& entryName, const EntrySource& source, QString* error);

// An archive open for reading.
class Reader {
 public:
  explicit Reader(const QString& archive);
  ~Reader();
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  // False when the file is missing or not a sound zip archive (see error()).
  bool isOpen() const { return archive_ != nullptr; }
  QString error() const { return error_; }
  // The entry names as stored, in their order (UTF-8, or CP437 when not flagged).
  QStringList entryNames() const;
  // The size an entry has unpacked, as the archive declares it (reading never gives more);
  // -1 when unknown.
  qint64 entrySize(int index) const;
  // Hands the entry's bytes to the sink in pieces; false when the entry cannot be read,
  // its CRC does not match or the sink refuses a piece.
  bool read(int index, const std::function<bool(const char* data, qint64 size)>& sink);

 private:
  struct Closer {
    void operator()(zip* archive) const;
  };
  std::unique_ptr<zip, Closer> archive_;
  QString error_;
};

}  // namespace ziparchive
