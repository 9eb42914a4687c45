/*
 * Checks the text that formatValue makes of a value for each format, first with the default
 * language and then in Polish and English side by side, and the format names that parseValueFormat
 * accepts. The tests are tables of inputs and exact expected texts, where -1 decimals leaves the
 * number of decimals to the format.
 */
#include "platform/report/ValueFormat.h"

#include <QDate>

#include <gtest/gtest.h>

using platform::ValueFormat;

namespace {

// Stands between groups of three digits in Polish output. Taking it from the platform's constant
// keeps the expected texts in step with the formatter.
const QString nbsp(1, QChar(platform::kNoBreakSpace));

TEST(ValueFormat, WritesNumbersWithTheirDigitGroupsJoined) {
  // With -1, Money always writes two decimals (-0.5 gives "-0,50") and Quantity only those it
  // needs (2.0 gives "2"); a given count rounds, so 1.23456 with 3 gives "1,235". Number does not
  // group its digits. Text that reads as a number or a date is formatted like one, other text
  // passes unchanged, and an empty value gives empty text, not a zero.
  const struct {
    QVariant value;
    ValueFormat format;
    int decimals;
    QString expected;
  } cases[] = {
      {1234567.891, ValueFormat::Money, -1, "1" + nbsp + "234" + nbsp + "567,89"},
      {-0.5, ValueFormat::Money, -1, "-0,50"},
      {12.3456, ValueFormat::Money, 4, "12,3456"},
      {QStringLiteral("1 234,5"), ValueFormat::Money, -1, "1" + nbsp + "234,50"},  // a number written as text
      {2.0, ValueFormat::Quantity, -1, "2"},
      {1250.125, ValueFormat::Quantity, -1, "1" + nbsp + "250,125"},
      {1.23456, ValueFormat::Quantity, 3, "1,235"},
      {23, ValueFormat::Percent, -1, "23%"},
      {8.5, ValueFormat::Percent, -1, "8,5%"},
      {QStringLiteral("zw."), ValueFormat::Percent, -1, "zw."},  // a rate that is no number stays
      {1250.5, ValueFormat::Number, -1, "1250,5"},
      {QDate(2017, 12, 18), ValueFormat::Date, -1, "18.12.2017"},
      {QStringLiteral("2017-12-18"), ValueFormat::Date, -1, "18.12.2017"},
      {QStringLiteral("grudzień 2017"), ValueFormat::Date, -1, "grudzień 2017"},
      {QVariant(), ValueFormat::Money, -1, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::formatValue(c.value, c.format, c.decimals), c.expected) << c.value.toString().toStdString();
}

// An English template writes "1,234.56" and day/month/year; the Polish way stays the default.
TEST(ValueFormat, WritesNumbersAndDatesInTheTemplatesLanguage) {
  using platform::FormatLanguage;
  // None follows the language as well: 1250.5 becomes "1250,5" in Polish.
  const struct {
    QVariant value;
    ValueFormat format;
    QString polish;
    QString english;
  } cases[] = {
      {1234567.891, ValueFormat::Money, "1" + nbsp + "234" + nbsp + "567,89", "1,234,567.89"},
      {-1234.5, ValueFormat::Money, "-1" + nbsp + "234,50", "-1,234.50"},
      {0.5, ValueFormat::Money, "0,50", "0.50"},
      {1250.125, ValueFormat::Quantity, "1" + nbsp + "250,125", "1,250.125"},
      {8.5, ValueFormat::Percent, "8,5%", "8.5%"},
      {1250.5, ValueFormat::Number, "1250,5", "1250.5"},
      {1250.5, ValueFormat::None, "1250,5", "1250.5"},
      {QDate(2017, 12, 18), ValueFormat::Date, "18.12.2017", "18/12/2017"},
      {QStringLiteral("zw."), ValueFormat::Percent, "zw.", "zw."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::formatValue(c.value, c.format, -1, FormatLanguage::Polish), c.polish) << c.value.toString().toStdString();
    EXPECT_EQ(platform::formatValue(c.value, c.format, -1, FormatLanguage::English), c.english)
        << c.value.toString().toStdString();
  }
  // formatGrouped separates the thousands and formatPlain does not; the second call also cuts the
  // decimals to one, so .21 becomes .2.
  EXPECT_EQ(platform::formatGrouped(9876543.21, 2, FormatLanguage::English), QStringLiteral("9,876,543.21"));
  EXPECT_EQ(platform::formatPlain(9876543.21, 1, FormatLanguage::English), QStringLiteral("9876543.2"));
}

TEST(ValueFormat, KnowsTheFormatNamesOfTemplates) {
  ValueFormat format = ValueFormat::None;
  for (const char* name : {"money", "quantity", "number", "percent"}) {
    // A failed parse ends the test here, so the numeric check never runs on a format left from the
    // previous name.
    ASSERT_TRUE(platform::parseValueFormat(QString::fromLatin1(name), format)) << name;
    EXPECT_TRUE(platform::isNumericFormat(format)) << name;
  }
  ASSERT_TRUE(platform::parseValueFormat(QStringLiteral("date"), format));
  EXPECT_FALSE(platform::isNumericFormat(format));
  EXPECT_FALSE(platform::parseValueFormat(QStringLiteral("currency"), format));
}

}  // namespace
