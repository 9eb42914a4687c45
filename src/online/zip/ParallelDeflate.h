#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

// One raw deflate stream (the data of a zip entry) made on several threads, so that a large
// database is zipped at about the speed of the disk rather than of one core. The source is
// cut into pieces of 1 MiB; each piece is deflated on its own with the 32 KiB before it as
// its dictionary and ends on a byte boundary (a sync flush; the last piece ends the stream),
// so the pieces joined in order make one ordinary deflate stream that every unzip reads.
// Each piece is inflated back and compared with its source bytes before it is handed out.
// At most twice as many pieces as threads are held at a time.
class ParallelDeflate {
 public:
  // Fills the buffer with the source bytes from the offset; called from the worker threads
  // at once. False when they cannot be read.
  using ReadAt = std::function<bool(qint64 offset, char* data, qint64 size)>;

  // Starts the threads (0: one a core) on a source of the size.
  ParallelDeflate(qint64 size, ReadAt readAt, int threads = 0);
  // Stops the threads; the pieces not handed out are dropped.
  ~ParallelDeflate();
  ParallelDeflate(const ParallelDeflate&) = delete;
  ParallelDeflate& operator=(const ParallelDeflate&) = delete;

  // The next part of the stream, in order. False once the stream is complete, or after a
  // failure (error() is set then).
  bool next(QByteArray* part);
  // The CRC-32 of the source bytes whose parts have been handed out: of the whole source
  // once next() has returned false without an error.
  quint32 crc() const;
  QString error() const;

  // The deflate level: the fastest, three times the speed of the default one for a few per
  // cent more archive (a database compresses to between a sixth and a third either way).
  static constexpr int kLevel = 1;

 private:
  struct Shared;
  std::unique_ptr<Shared> shared_;
  std::vector<std::thread> workers_;
};
