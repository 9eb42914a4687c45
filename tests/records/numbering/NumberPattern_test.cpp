#include "records/numbering/Numeration.h"
#include "records/numbering/NumberPattern.h"

#include <gtest/gtest.h>

namespace {

struct ParseCase {
  const char* number;
  const char* format;
  int counter;
};

// The counter read back by matching the whole format, whatever stands before #N.
TEST(NumberPatternTest, ReadsTheCounterWhereverTheFormatPutsIt) {
  const ParseCase cases[] = {
      {"15/03/2017", "#N/#MM/#YYYY", 15},
      {"15/03/2017/pro", "#N/#MM/#YYYY", 15},
      {"FV15", "FV#N", 15},
      {"FV15", "#N", -1},
      // The year before the counter: 2017/15 is 15, not the digits at the format's offset.
      {"2017/15", "#YYYY/#N", 15},
      {"2017/1", "#YYYY/#N", 1},
      {"3/11/2017", "#M/#N/#YYYY", 11},
      {"12/11/2017", "#M/#N/#YYYY", 11},
      {"007/17", "#NNN/#YY", 7},
      {"X/03/2017", "#N/#MM/#YYYY", -1},
      {"15/03/2017", "#MM/#YYYY", -1},
      {"", "#N", -1},
  };
  for (const ParseCase& c : cases)
    EXPECT_EQ(Numeration::parseCounter(QString::fromUtf8(c.number), QString::fromUtf8(c.format)), c.counter)
        << c.number << " " << c.format;
}

TEST(NumberPatternTest, AKnownDateMustMatchTheDateFields) {
  EXPECT_EQ(matchCounter(QStringLiteral("5/03/2017"), QStringLiteral("#N/#MM/#YYYY"), QDate(2017, 3, 9)), 5);
  EXPECT_EQ(matchCounter(QStringLiteral("5/03/2017"), QStringLiteral("#N/#MM/#YYYY"), QDate(2017, 4, 9)), -1);
  // With the date known, a counter followed directly by the month is still found.
  EXPECT_EQ(matchCounter(QStringLiteral("1203"), QStringLiteral("#N#MM"), QDate(2017, 3, 1)), 12);
}

}  // namespace
