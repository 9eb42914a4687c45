// What counts as a Firebird database before it may replace the business database.

#include "online/zip/RestoredDatabase.h"

#include "TestArchives.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// Fills only the 20 bytes these cases need: the page type at offset 0, the page size at 16 and the
// structure version at 18, both little-endian. So 8192 is stored as 00 20 and 0x800C as 0C 80.
QByteArray withHeader(quint16 pageSize, quint16 ods, char type = 1) {
  QByteArray head(20, '\0');
  head[0] = type;
  qToLittleEndian<quint16>(pageSize, head.data() + 16);
  qToLittleEndian<quint16>(ods, head.data() + 18);
  return head;
}

TEST(RestoredDatabaseTest, HeaderPageRules) {
  struct Case {
    const char* name;
    QByteArray head;
    qint64 size;
    bool database;
  };
  // The 32 KiB row sets the top bit of the 16-bit page size: read as a signed number it would be
  // -32768 and the database would be refused. In the row of broken pages, 81921 bytes leave one
  // byte after ten pages.
  const std::vector<Case> cases = {
      {"Firebird 3, 8 KiB pages", withHeader(8192, 0x800C), 8192 * 10, true},
      {"Firebird 2.5, 4 KiB pages", withHeader(4096, 0x800B), 4096 * 3, true},
      {"32 KiB pages", withHeader(0x8000, 0x800C), 32768 * 2, true},
      {"not a header page", withHeader(8192, 0x800C, 5), 8192 * 10, false},
      {"page size not a power of two", withHeader(8000, 0x800C), 8000 * 10, false},
      {"page size too small", withHeader(512, 0x800C), 512 * 10, false},
      {"unknown structure version", withHeader(8192, 0x8020), 8192 * 10, false},
      {"size not whole pages", withHeader(8192, 0x800C), 8192 * 10 + 1, false},
      {"shorter than a page", withHeader(8192, 0x800C), 20, false},
      {"too short to tell", QByteArray("\x01\x00", 2), 8192, false},
      {"text", QByteArray("to nie jest baza danych"), 8192, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(looksLikeFirebirdDatabase(c.head, c.size), c.database);
  }
  // Here the head is the whole file of 16384 bytes, so a head longer than the header fields must
  // pass too.
  const QByteArray fake = fakeDatabase(2, 'x');
  EXPECT_TRUE(looksLikeFirebirdDatabase(fake, fake.size()));
}

}  // namespace
