/*
 * Formats dates and numbers in the Polish notation and reads them back, with fixed examples for
 * rounding, for the decimal comma and for input that has to be refused.
 */
#include "platform/text/Formats.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

TEST(Formats, DatesUseTheShortAndLongFormats) {
  EXPECT_EQ(formatShortDate(QDate(2017, 12, 18)), QStringLiteral("2017-12-18"));
  EXPECT_EQ(formatShortDate(QDate(2017, 1, 5)), QStringLiteral("2017-01-05"));
  EXPECT_EQ(formatLongDate(QDate(2017, 12, 18)), QStringLiteral("18 grudnia 2017"));
  EXPECT_EQ(formatLongDate(QDate(2018, 3, 1)), QStringLiteral("1 marca 2018"));
  EXPECT_EQ(formatLongDate(QDate(2018, 10, 31)), QStringLiteral("31 października 2018"));
  // A null date gives an empty text instead of an error.
  EXPECT_EQ(formatShortDate(QDate()), QString());
}

TEST(Formats, ShortDatesAreReadStrictly) {
  EXPECT_EQ(parseShortDate(QStringLiteral("2017-12-18")), QDate(2017, 12, 18));
  EXPECT_EQ(parseShortDate(QStringLiteral("2017-1-5")), QDate(2017, 1, 5));
  // 2017-02-30 has the right shape but is no day of the calendar, so matching the pattern alone is
  // not enough.
  for (const char* bad : {"2017-13-45", "2017-02-30", "18.12.2017", "", "abc", "2017-12"})
    EXPECT_FALSE(parseShortDate(QString::fromLatin1(bad))) << bad;
}

TEST(Formats, NumbersUseCommaAndBlank) {
  struct Case {
    double value;
    int decimals;
    bool thousands;
    const char* text;
  };
  // The edge cases are in the rounding: 0.5 without decimals goes up to 1, 999.999 carries into a
  // fourth digit and so gains a separator, and -0.001 rounds to zero and loses its minus sign.
  const Case cases[] = {
      {1234567.891, 2, true, "1 234 567,89"}, {-1234.5, 2, true, "-1 234,50"}, {0.5, 0, false, "1"},
      {999.999, 2, true, "1 000,00"},         {-0.001, 2, false, "0,00"},      {12, 4, false, "12,0000"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatFixed(c.value, c.decimals, c.thousands), QString::fromUtf8(c.text));
  EXPECT_EQ(formatCurrency(1234.5), QStringLiteral("1 234,50 zł"));
}

TEST(Formats, FloatTextIsShortestAndUsesTheDecimalComma) {
  EXPECT_EQ(formatFloat(1.5), QStringLiteral("1,5"));
  EXPECT_EQ(formatFloat(100), QStringLiteral("100"));
  // The sum is 0.30000000000000004 as a double, so the text must be shorter than the full 17
  // digits.
  EXPECT_EQ(formatFloat(0.1 + 0.2), QStringLiteral("0,3"));
  EXPECT_EQ(formatFloat(-23.45), QStringLiteral("-23,45"));
  EXPECT_EQ(formatFloat(1e20), QStringLiteral("1E20"));
  // The shortened text still has to keep the nine digits of this value.
  EXPECT_EQ(parseFloat(formatFloat(123456.789)), 123456.789);
}

TEST(Formats, ReadingNumbersAcceptsOnlyTheDecimalComma) {
  EXPECT_EQ(parseFloat(QStringLiteral("1,5")), 1.5);
  EXPECT_EQ(parseFloat(QStringLiteral(" -2,25 ")), -2.25);
  EXPECT_EQ(parseFloat(QStringLiteral("3")), 3.0);
  // "1 000,5" is refused: a text that formatFixed wrote with thousands separators cannot be read
  // back by parseFloat.
  for (const char* bad : {"1.5", "", "1 000,5", "abc", "1,2,3"})
    EXPECT_FALSE(parseFloat(QString::fromLatin1(bad))) << bad;
  EXPECT_EQ(parseInt(QStringLiteral(" 42 ")), 42);
  EXPECT_FALSE(parseInt(QStringLiteral("4x")));
}

}  // namespace
