/*
 * Compares both directions of the Windows-1250 conversion with the table of iconv, then checks
 * with fixed texts what that table cannot settle: bytes without a meaning and characters without a
 * byte.
 */
#include "platform/text/Cp1250.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace {

// The reference decoding of one byte by the C library's own Windows-1250 table.
std::u16string iconvDecode(unsigned char byte) {
  // The target encoding comes first. Naming the byte order (LE) keeps iconv from writing a byte
  // order mark, so the low byte of the character is in out[0].
  iconv_t cd = iconv_open("UTF-16LE", "WINDOWS-1250");
  char in[1] = {static_cast<char>(byte)};
  char out[8] = {};
  char* inPtr = in;
  char* outPtr = out;
  size_t inLeft = 1, outLeft = sizeof out;
  const size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  // The empty string marks a byte that iconv refuses, and the caller skips it.
  if (rc == static_cast<size_t>(-1)) return {};
  return std::u16string(1, static_cast<char16_t>(static_cast<unsigned char>(out[0]) |
                                                 (static_cast<unsigned char>(out[1]) << 8)));
}

TEST(Cp1250, EveryDefinedByteMatchesTheSystemTableBothWays) {
  // The counter is an int because an unsigned char would wrap from 0xFF to 0 and the loop would
  // never end.
  for (int b = 0x80; b <= 0xFF; ++b) {
    const std::u16string expected = iconvDecode(static_cast<unsigned char>(b));
    if (expected.empty()) continue;  // undefined in the code page
    const QByteArray byte(1, static_cast<char>(b));
    const QString decoded = platform::fromCp1250(byte);
    ASSERT_EQ(decoded, QString::fromStdU16String(expected)) << "byte " << b;
    ASSERT_EQ(platform::toCp1250(decoded), byte) << "byte " << b;
  }
}

TEST(Cp1250, PolishLettersRoundTrip) {
  const QString text = QStringLiteral("Zażółć gęślą jaźń ZAŻÓŁĆ GĘŚLĄ JAŹŃ „cytat” – 100 €");
  const QByteArray bytes = platform::toCp1250(text);
  // One byte for each UTF-16 unit; a UTF-8 result would be longer.
  EXPECT_EQ(bytes.size(), text.size());
  EXPECT_EQ(platform::fromCp1250(bytes), text);
  EXPECT_TRUE(platform::isCp1250Encodable(text));
}

TEST(Cp1250, UndefinedBytesSurviveARoundTrip) {
  // Decoding has to give each of these bytes a character of its own, or encoding could not tell
  // the five apart again.
  const QByteArray bytes("\x81\x83\x88\x90\x98", 5);
  EXPECT_EQ(platform::toCp1250(platform::fromCp1250(bytes)), bytes);
}

TEST(Cp1250, CharactersTheCodePageLacksBecomeTheirBaseLetterOrAQuestionMark) {
  EXPECT_EQ(platform::toCp1250(QStringLiteral("Peña")), QByteArray("Pena"));
  EXPECT_EQ(platform::toCp1250(QStringLiteral("漢字")), QByteArray("??"));
  // The emoji is two UTF-16 units but one character, so it becomes one question mark and not two.
  EXPECT_EQ(platform::toCp1250(QStringLiteral("a😀b")), QByteArray("a?b"));
  EXPECT_FALSE(platform::isCp1250Encodable(QStringLiteral("Peña")));
}

}  // namespace
