/*
 * Constructing the object starts worker threads that each claim the next piece index, deflate and
 * check that piece without holding the lock, and file the result under its index. next() waits for
 * the index that is due, so parts leave in source order even when pieces finish out of order. One
 * mutex guards the counters, the finished pieces and the error, and one condition variable serves
 * both directions: a finished piece wakes next(), and a piece handed out lets the workers go
 * further ahead.
 */
#include "online/zip/ParallelDeflate.h"

#include <QThread>

#include <zlib.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>

namespace {

constexpr qint64 kPieceSize = 1 << 20;
constexpr qint64 kWindowSize = 32 * 1024;  // how far back deflate looks
constexpr int kRawDeflate = -15;           // window bits: no zlib header, as a zip entry holds it
constexpr int kMemoryLevel = 8;

struct Piece {
  QByteArray compressed;
  quint32 crc = 0;
  qint64 length = 0;
  QString error;  // empty when the piece is sound
};

// The stream struct lives on the stack; this frees only what zlib allocated behind it, on every
// return path after a successful init.
struct DeflaterEnd {
  void operator()(z_stream* stream) const { deflateEnd(stream); }
};
struct InflaterEnd {
  void operator()(z_stream* stream) const { inflateEnd(stream); }
};

QString zlibError(const char* step, int code) {
  return QStringLiteral("%1 failed (zlib %2)").arg(QLatin1String(step)).arg(code);
}

// Deflates the piece's bytes after its dictionary; the last piece ends the stream.
QString deflatePiece(const char* dictionary, qint64 dictionaryLength, const char* data, qint64 length, bool last,
                     QByteArray* compressed) {
  z_stream stream{};
  if (const int code = deflateInit2(&stream, ParallelDeflate::kLevel, Z_DEFLATED, kRawDeflate, kMemoryLevel,
                                    Z_DEFAULT_STRATEGY);
      code != Z_OK)
    return zlibError("deflateInit2", code);
  const std::unique_ptr<z_stream, DeflaterEnd> ender(&stream);
  if (dictionaryLength > 0) {
    // Matches may now reach back into the preceding piece's bytes, so the inflating side needs the
    // same bytes as its window.
    if (const int code = deflateSetDictionary(&stream, reinterpret_cast<const Bytef*>(dictionary),
                                              static_cast<uInt>(dictionaryLength));
        code != Z_OK)
      return zlibError("deflateSetDictionary", code);
  }
  // deflateBound covers a finished stream; a sync flush adds an empty stored block.
  compressed->resize(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(length)) + 16));
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
  stream.avail_in = static_cast<uInt>(length);
  stream.next_out = reinterpret_cast<Bytef*>(compressed->data());
  stream.avail_out = static_cast<uInt>(compressed->size());
  const int code = deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
  // A sync flush is known to be complete only if output room is left over: with avail_out at 0,
  // zlib may still hold pending bytes.
  const bool complete = last ? code == Z_STREAM_END : code == Z_OK && stream.avail_out > 0;
  if (!complete || stream.avail_in != 0) return zlibError("deflate", code);
  compressed->resize(static_cast<qsizetype>(stream.total_out));
  return {};
}

// Inflates the piece alone, as an unzip meets it after the pieces before it, and compares.
QString checkPiece(const char* dictionary, qint64 dictionaryLength, const char* data, qint64 length, bool last,
                   const QByteArray& compressed) {
  z_stream stream{};
  if (const int code = inflateInit2(&stream, kRawDeflate); code != Z_OK) return zlibError("inflateInit2", code);
  const std::unique_ptr<z_stream, InflaterEnd> ender(&stream);
  if (dictionaryLength > 0) {
    if (const int code = inflateSetDictionary(&stream, reinterpret_cast<const Bytef*>(dictionary),
                                              static_cast<uInt>(dictionaryLength));
        code != Z_OK)
      return zlibError("inflateSetDictionary", code);
  }
  // One byte of room more than the piece: a stream that gives more is caught.
  QByteArray back(static_cast<qsizetype>(length + 1), Qt::Uninitialized);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData()));
  stream.avail_in = static_cast<uInt>(compressed.size());
  stream.next_out = reinterpret_cast<Bytef*>(back.data());
  stream.avail_out = static_cast<uInt>(back.size());
  const int code = inflate(&stream, Z_SYNC_FLUSH);
  // Only the last piece carries an end marker. The others simply run out of input, so the length
  // and byte comparison decides whether they are right.
  const bool ended = last ? code == Z_STREAM_END : code == Z_OK || code == Z_BUF_ERROR;
  if (!ended || stream.avail_in != 0 || static_cast<qint64>(stream.total_out) != length ||
      std::memcmp(back.constData(), data, static_cast<size_t>(length)) != 0)
    return QStringLiteral("a deflated piece does not inflate to its source bytes (zlib %1)").arg(code);
  return {};
}

}  // namespace

struct ParallelDeflate::Shared {
  qint64 size = 0;
  ReadAt readAt;
  // Rounded up: a source of 2.5 MiB makes 3 pieces, the last of 0.5 MiB.
  qint64 pieceCount = 0;
  qint64 ahead = 0;

  mutable std::mutex mutex;
  std::condition_variable changed;
  qint64 nextToTake = 0;  // the next piece a worker takes
  qint64 nextToHand = 0;  // the next piece next() hands out
  // Finished pieces not yet handed out, keyed by index because they may arrive in any order.
  std::map<qint64, Piece> done;
  bool stopping = false;
  quint32 crc = 0;
  QString error;

  // Runs on several workers at once without the lock, so it may read only fields that stay fixed
  // once the threads start.
  Piece make(qint64 index) const {
    Piece piece;
    const qint64 start = index * kPieceSize;
    piece.length = std::min(kPieceSize, size - start);
    // Piece 0 has nothing before it and gets no dictionary. Piece 1 starts at 1048576 and takes
    // 32768 bytes of dictionary, so its read begins at 1015808 and covers both in one go.
    const qint64 dictionaryLength = std::min(kWindowSize, start);
    QByteArray source(static_cast<qsizetype>(dictionaryLength + piece.length), Qt::Uninitialized);
    if (!readAt(start - dictionaryLength, source.data(), source.size())) {
      piece.error = QStringLiteral("the source cannot be read at byte %1").arg(start - dictionaryLength);
      return piece;
    }
    const char* dictionary = source.constData();
    const char* data = dictionary + dictionaryLength;
    const bool last = index == pieceCount - 1;
    piece.error = deflatePiece(dictionary, dictionaryLength, data, piece.length, last, &piece.compressed);
    if (piece.error.isEmpty())
      piece.error = checkPiece(dictionary, dictionaryLength, data, piece.length, last, piece.compressed);
    piece.crc = static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(data), static_cast<uInt>(piece.length)));
    return piece;
  }

  void work() {
    for (;;) {
      qint64 index = 0;
      {
        std::unique_lock<std::mutex> lock(mutex);
        // With 4 workers ahead is 8: pieces 0 to 7 may be taken at first, and piece 8 waits until
        // next() has handed out piece 0. This bounds the memory when the consumer is slow.
        changed.wait(lock, [this] { return stopping || nextToTake >= pieceCount || nextToTake < nextToHand + ahead; });
        if (stopping || nextToTake >= pieceCount) return;
        index = nextToTake++;
      }
      Piece piece;
      try {
        piece = make(index);
      } catch (const std::exception& e) {
        // (Nothing may leave a thread: the reason goes with the piece.)
        piece.error = QString::fromLocal8Bit(e.what());
      }
      {
        const std::lock_guard<std::mutex> lock(mutex);
        // A failed piece is filed too, since next() waits for exactly this index and would
        // otherwise never wake.
        done.emplace(index, std::move(piece));
      }
      // Workers and next() sleep on the same variable, so waking just one could pick a thread that
      // cannot go on.
      changed.notify_all();
    }
  }
};

ParallelDeflate::ParallelDeflate(qint64 size, ReadAt readAt, int threads) : shared_(std::make_unique<Shared>()) {
  shared_->size = std::max<qint64>(size, 0);
  shared_->readAt = std::move(readAt);
  // An empty source is one empty piece: the stream still needs its end.
  shared_->pieceCount = std::max<qint64>(1, (shared_->size + kPieceSize - 1) / kPieceSize);
  const int count = static_cast<int>(
      std::min<qint64>(threads > 0 ? threads : std::max(1, QThread::idealThreadCount()), shared_->pieceCount));
  shared_->ahead = 2 * count;
  shared_->crc = static_cast<quint32>(crc32(0, nullptr, 0));
  // Started last, because the workers read the fields set above without further synchronisation.
  for (int i = 0; i < count; ++i) workers_.emplace_back([shared = shared_.get()] { shared->work(); });
}

ParallelDeflate::~ParallelDeflate() {
  {
    // Set under the lock so that a worker between testing the condition and falling asleep cannot
    // miss the wake-up.
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->stopping = true;
  }
  shared_->changed.notify_all();
  // A worker finishes the piece it is on before it sees the stop, so whatever readAt uses must
  // outlive this join.
  for (std::thread& worker : workers_) worker.join();
}

// The end is tested before the wait and not again after it, so calls must come from one thread at
// a time.
bool ParallelDeflate::next(QByteArray* part) {
  Shared& s = *shared_;
  std::unique_lock<std::mutex> lock(s.mutex);
  if (!s.error.isEmpty() || s.nextToHand >= s.pieceCount) return false;
  s.changed.wait(lock, [&s] { return s.done.count(s.nextToHand) > 0; });
  Piece piece = std::move(s.done.at(s.nextToHand));
  s.done.erase(s.nextToHand);
  if (!piece.error.isEmpty()) {
    // nextToHand stays put and the error is kept, so later calls return false at once and part is
    // left untouched.
    s.error = piece.error;
    s.stopping = true;
  } else {
    // Joins the two checksums as if the bytes had been summed in one run; it needs the source
    // length of the later piece, not its deflated length.
    s.crc = static_cast<quint32>(crc32_combine(s.crc, piece.crc, static_cast<z_off_t>(piece.length)));
    ++s.nextToHand;
    *part = std::move(piece.compressed);
  }
  lock.unlock();
  s.changed.notify_all();
  return piece.error.isEmpty();
}

quint32 ParallelDeflate::crc() const {
  const std::lock_guard<std::mutex> lock(shared_->mutex);
  return shared_->crc;
}

QString ParallelDeflate::error() const {
  const std::lock_guard<std::mutex> lock(shared_->mutex);
  return shared_->error;
}
