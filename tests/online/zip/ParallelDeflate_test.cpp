// The deflate stream made on several threads: its pieces joined make one stream that a
// plain inflate reads back to the source, whatever the size and the number of threads.

#include "online/zip/ParallelDeflate.h"

#include "TestArchives.h"

#include <zlib.h>

#include <cstring>

#include <gtest/gtest.h>

namespace {

constexpr qint64 kMiB = 1 << 20;

// Noise repeated every 20 KiB: deflate finds its matches 20 KiB back, across the pieces'
// borders too, where only the dictionary the piece was given holds them.
QByteArray repeatedNoise(qint64 size) {
  const QByteArray block = noise(20 * 1024);
  QByteArray data;
  data.reserve(size);
  while (data.size() < size) data += block;
  data.truncate(size);
  return data;
}

ParallelDeflate::ReadAt readFrom(const QByteArray& data) {
  return [&data](qint64 offset, char* target, qint64 size) {
    std::memcpy(target, data.constData() + offset, static_cast<size_t>(size));
    return true;
  };
}

// One inflate over the whole stream, as an unzip reads an entry.
QByteArray inflated(const QByteArray& stream, qint64 expected) {
  z_stream z{};
  inflateInit2(&z, -15);
  QByteArray out(static_cast<qsizetype>(expected + 1), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.constData()));
  z.avail_in = static_cast<uInt>(stream.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  const int code = inflate(&z, Z_FINISH);
  out.truncate(static_cast<qsizetype>(z.total_out));
  inflateEnd(&z);
  return code == Z_STREAM_END && z.avail_in == 0 ? out : QByteArray("not one whole stream");
}

TEST(ParallelDeflateTest, ThePiecesMakeOneStreamOfTheSource) {
  const struct {
    qint64 size;
    int threads;
  } cases[] = {
      {0, 1}, {1, 3}, {kMiB, 3}, {kMiB + 1, 3}, {7 * kMiB / 2, 1}, {7 * kMiB / 2, 3}, {7 * kMiB / 2, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 bytes, %2 threads").arg(c.size).arg(c.threads).toStdString());
    const QByteArray data = repeatedNoise(c.size);
    ParallelDeflate deflate(data.size(), readFrom(data), c.threads);
    QByteArray stream, part;
    while (deflate.next(&part)) stream += part;
    EXPECT_TRUE(deflate.error().isEmpty());
    EXPECT_TRUE(inflated(stream, data.size()) == data);
    EXPECT_EQ(deflate.crc(), crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(data.constData()),
                                   static_cast<uInt>(data.size())));
    // The repeats were found.
    if (c.size >= kMiB) {
      EXPECT_LT(stream.size(), data.size() / 2);
    }
  }
}

TEST(ParallelDeflateTest, AnUnreadablePieceEndsTheStreamWithItsReason) {
  const QByteArray data = repeatedNoise(5 * kMiB);
  ParallelDeflate deflate(data.size(), [&data](qint64 offset, char* target, qint64 size) {
    if (offset + size > 3 * kMiB) return false;  // the fourth piece cannot be read
    std::memcpy(target, data.constData() + offset, static_cast<size_t>(size));
    return true;
  }, 3);
  int parts = 0;
  QByteArray part;
  while (deflate.next(&part)) ++parts;
  EXPECT_EQ(parts, 3);
  EXPECT_TRUE(deflate.error().contains(QStringLiteral("cannot be read")));
  EXPECT_FALSE(deflate.next(&part));
}

}  // namespace
