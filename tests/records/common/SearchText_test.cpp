// What a typed search text may bring to a statement, and when it can match nothing.

#include "records/common/SearchText.h"

#include <gtest/gtest.h>

// Passes typed texts and a column length to searchText and checks the two parts of its result: the
// text left after unwanted characters are dropped, and a flag saying that no stored value can
// match.
TEST(SearchText, ControlCharactersNeverReachAStatementAndImpossibleTextsMatchNothing) {
  struct Case {
    const char* what;
    QString typed;
    int longest;
    QString text;
    bool matchesNothing;
  };
  // One code point beyond 16 bits, so the QString holds it as two units.
  const QString pizza = QString::fromUcs4(U"\U0001F355", 1);
  // The length limit is inclusive: 250 letters can match, 251 cannot, and the text comes back
  // uncut. An empty input and a lone NUL both give an empty text; only the flag tells "no search"
  // from "finds nothing".
  const Case cases[] = {
      {"plain", QStringLiteral("Kowal"), 250, QStringLiteral("Kowal"), false},
      {"empty is no search", QString(), 250, QString(), false},
      {"a NUL inside is dropped", QStringLiteral("Kow") + QChar(0) + QStringLiteral("al"), 250, QStringLiteral("Kowal"),
       false},
      {"a NUL alone matches nothing", QString(QChar(0)), 250, QString(), true},
      {"tab and line breaks are dropped", QStringLiteral("\tKo\r\nwal"), 250, QStringLiteral("Kowal"), false},
      {"a bidirectional override is dropped", QStringLiteral("Kowal") + QChar(0x202E), 250, QStringLiteral("Kowal"), false},
      {"as long as the column", QString(250, QLatin1Char('a')), 250, QString(250, QLatin1Char('a')), false},
      {"longer than the column", QString(251, QLatin1Char('a')), 250, QString(251, QLatin1Char('a')), true},
      {"ten thousand characters", QString(10000, QLatin1Char('a')), 250, QString(10000, QLatin1Char('a')), true},
      {"an emoji no stored text holds", QStringLiteral("Pizza ") + pizza, 250, QStringLiteral("Pizza ") + pizza, true},
      {"ñ no stored text holds", QStringLiteral("Peña"), 250, QStringLiteral("Peña"), true},
      {"Polish letters are searched", QStringLiteral("Łódź"), 250, QStringLiteral("Łódź"), false},
  };
  for (const Case& c : cases) {
    const SearchText search = searchText(c.typed, c.longest);
    EXPECT_EQ(search.text, c.text) << c.what;
    EXPECT_EQ(search.matchesNothing, c.matchesNothing) << c.what;
  }
}
