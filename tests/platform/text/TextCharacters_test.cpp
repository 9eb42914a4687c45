// The character classes that decide where a text may go: what XML 1.0 carries, which
// characters turn the order of a line, and how characters are named in messages.

#include "platform/text/TextCharacters.h"

#include <gtest/gtest.h>

namespace {

// A code above 0xFFFF becomes a surrogate pair, so the string can hold two QChars for one
// character.
QString fromCode(char32_t code) { return QString::fromUcs4(&code, 1); }

}  // namespace

// Each case gives a text, what must be left of it and what must be reported as removed; both
// results are compared, so a character cannot vanish without being reported.
TEST(TextCharacters, XmlCarriesNoControlCharacterButTabAndLineEnds) {
  struct Case {
    const char* what;
    QString text;
    QString kept;
    // The removed characters, each listed once, in the order in which they first appear.
    QString removed;
  };
  const QString emoji = fromCode(0x1F355);
  // The control characters before a letter B are joined as a QChar because a hex escape runs on:
  // "\x01B" would be the single character 0x1B. A surrogate is dropped only when it stands alone;
  // 0xD83C followed by its partner is the emoji and stays.
  const Case cases[] = {
      {"plain Polish", QStringLiteral("Zażółć gęślą"), QStringLiteral("Zażółć gęślą"), QString()},
      {"tab and line ends stay", QStringLiteral("a\tb\nc\rd"), QStringLiteral("a\tb\nc\rd"), QString()},
      {"start of heading", QStringLiteral("A") + QChar(0x01) + QStringLiteral("B"), QStringLiteral("AB"),
       QString(QChar(0x01))},
      {"nul", QStringLiteral("A") + QChar(0x00) + QStringLiteral("B"), QStringLiteral("AB"), QString(QChar(0x00))},
      {"each removed once", QStringLiteral("\x01x\x02y\x01"), QStringLiteral("xy"), QStringLiteral("\x01\x02")},
      {"not characters", QStringLiteral("a") + QChar(0xFFFE) + QChar(0xFFFF) + QStringLiteral("b"),
       QStringLiteral("ab"), QString(QChar(0xFFFE)) + QChar(0xFFFF)},
      {"unpaired surrogate", QStringLiteral("a") + QChar(0xD83C) + QStringLiteral("b"), QStringLiteral("ab"),
       QString(QChar(0xD83C))},
      {"pair of surrogates stays", QStringLiteral("a") + emoji, QStringLiteral("a") + emoji, QString()},
      {"delete stays (XML carries it)", QStringLiteral("a\x7F"), QStringLiteral("a\x7F"), QString()},
  };
  for (const Case& c : cases) {
    // Declared inside the loop so that no case sees characters reported for an earlier one.
    QString removed;
    EXPECT_EQ(platform::xmlCarriable(c.text, &removed), c.kept) << c.what;
    EXPECT_EQ(removed, c.removed) << c.what;
  }
}

TEST(TextCharacters, BidirectionalControlsAreFoundAndRemoved) {
  // The set has gaps: 0x202A to 0x202E and 0x2066 to 0x2069 are runs, while 0x061C, 0x200E and
  // 0x200F stand apart. The neighbours tested below catch a range that is drawn too wide.
  const char32_t controls[] = {0x061C, 0x200E, 0x200F, 0x202A, 0x202B, 0x202C, 0x202D, 0x202E,
                               0x2066, 0x2067, 0x2068, 0x2069};
  for (const char32_t c : controls) {
    EXPECT_TRUE(platform::isBidiControl(c)) << std::hex << uint(c);
    EXPECT_EQ(platform::withoutBidiControls(QStringLiteral("ab") + fromCode(c) + QStringLiteral("cd")),
              QStringLiteral("abcd"))
        << std::hex << uint(c);
  }
  // Neighbours that are no controls stay: the zero-width space and the ordinary marks.
  for (const char32_t c : {char32_t(0x200B), char32_t(0x2029), char32_t(0x2070), char32_t(0x0627)})
    EXPECT_FALSE(platform::isBidiControl(c)) << std::hex << uint(c);
}

TEST(TextCharacters, CharactersAreNamedVisibleWithTheirCodeAndInvisibleByCode) {
  // The repeated emoji must be compared as a whole character; its two halves taken separately
  // would be listed as two entries.
  EXPECT_EQ(platform::distinctCharacters(QStringLiteral("abca") + fromCode(0x1F355) + fromCode(0x1F355)),
            QStringLiteral("abc") + fromCode(0x1F355));
  // A visible character is quoted and followed by its code, an invisible one is given by its code
  // alone, since quoting U+202E would turn the rest of the message around. Codes are padded to
  // four digits and grow to five for the emoji.
  EXPECT_EQ(platform::describeCharacters(QStringLiteral("ñ") + fromCode(0x1F355) + QChar(0x01) + QChar(0x202E)),
            QStringLiteral("„ñ” (U+00F1), „") + fromCode(0x1F355) + QStringLiteral("” (U+1F355), U+0001, U+202E"));
}
