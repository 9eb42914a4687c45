/*
 * Pins the exact results of the text, date, number, VAT, tax number and file name helpers against
 * literals, so a change in rounding, padding or trimming shows as a failed case. Larger input sets
 * are tables: a row struct, a fixture carrying one row, a body that hands the row's fields to one
 * function, and the list of rows. The current month and year checks also set the program clock,
 * which is shared state, and have to clear it before they end.
 */
#include "core/app/Weakmethods.h"
#include "core/convert/Converter.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// ---- Text cleaning

TEST(TextCleaning, TrimsOnlyControlCharactersAndBlanks) {
  EXPECT_EQ(trimText(QStringLiteral("\t\r\n ab c \x01")), QStringLiteral("ab c"));
  // A no-break space at the edge has to survive. QString::trimmed would strip it, so it can't
  // replace trimText.
  EXPECT_EQ(trimText(QString(QChar(0x00A0)) + QStringLiteral("x")), QString(QChar(0x00A0)) + QStringLiteral("x"));
  EXPECT_EQ(appendLineBreak(QStringLiteral("  ")), QStringLiteral("  "));
  EXPECT_EQ(appendLineBreak(QStringLiteral("a")), QStringLiteral("a\r\n"));
  EXPECT_EQ(removeDashes(QStringLiteral(" 1-2-3 ")), QStringLiteral("123"));
  EXPECT_EQ(removeWhitespace(QStringLiteral(" a\tb\r\nc ")), QStringLiteral("abc"));
  EXPECT_EQ(removeHashes(QStringLiteral(" #N/#Y ")), QStringLiteral("N/Y"));
  EXPECT_EQ(reverseText(QStringLiteral(" abc ")), QStringLiteral("cba"));
  EXPECT_EQ(truncateText(QStringLiteral("abc"), 2), QStringLiteral("ab"));
  EXPECT_EQ(truncateText(QStringLiteral("abc"), 9), QStringLiteral("abc"));
  EXPECT_EQ(countCharacter(QStringLiteral("a/b/c"), QLatin1Char('/')), 2);
  EXPECT_EQ(replaceSlashes(QStringLiteral("1/2/3")), QStringLiteral("1_2_3"));
  EXPECT_EQ(replaceDashesWithDots(QStringLiteral("2017-02-14")), QStringLiteral("2017.02.14"));
  EXPECT_EQ(reverseDateParts(QStringLiteral("2017-02-14")), QStringLiteral("14-02-2017"));
  EXPECT_EQ(reverseDateParts(QStringLiteral("2017-02")), QStringLiteral("2017-02"));
  EXPECT_EQ(escapeApostrophes(QStringLiteral("O'Brien")), QStringLiteral("O''Brien"));
  EXPECT_EQ(escapeBackslashes(QStringLiteral("a\\b")), QStringLiteral("a\\\\b"));
  EXPECT_EQ(unescapeQuotes(QStringLiteral("say \\\"hi\\\"")), QStringLiteral("say \"hi\""));
  EXPECT_EQ(boolToText(true), QStringLiteral("true"));
}

TEST(TextCleaning, AppendLineSeparatesOnlyNonEmptyLines) {
  QString lines;
  appendLine(lines, QStringLiteral("one"));
  // A blank line adds neither text nor separator. The break is written before a line once there is
  // text, so the result doesn't end with one.
  appendLine(lines, QStringLiteral("  "));
  appendLine(lines, QStringLiteral("two"));
  EXPECT_EQ(lines, QStringLiteral("one\r\ntwo"));
}

// Straight quotes inside become U+201E and U+201D in turn, and the whole text gets an outer pair
// of straight quotes.
TEST(TextCleaning, QuoteTextAlternatesTypographicQuotes) {
  EXPECT_EQ(quoteText(QStringLiteral("a\"b\"c")), QStringLiteral("\"a\u201Eb\u201Dc\""));
  EXPECT_EQ(quoteText(QStringLiteral("\"x\" \"y")), QStringLiteral("\"\u201Ex\u201D \u201Ey\""));
  // With a line break in the text the outer pair is left out, but inner quotes still change.
  EXPECT_EQ(quoteText(QStringLiteral("line\nnext \"q\"")), QStringLiteral("line\nnext \u201Eq\u201D"));
}

// ---- Dates

TEST(Dates, WritesTheFixedForms) {
  const QDate date(2017, 2, 4);
  EXPECT_EQ(getDayText(date), QStringLiteral("04"));
  EXPECT_EQ(getMonthText(date), QStringLiteral("02"));
  EXPECT_EQ(getYearText(date), QStringLiteral("2017"));
  EXPECT_EQ(formatDateDots(date), QStringLiteral("04.02.2017"));
  EXPECT_EQ(formatDateDashes(date), QStringLiteral("04-02-2017"));
  EXPECT_EQ(formatDateIso(date), QStringLiteral("2017-02-04"));
  EXPECT_EQ(formatDateUnderscores(date), QStringLiteral("04_02_2017"));
  EXPECT_EQ(formatDateSlashes(date), QStringLiteral("04/02/2017"));
  EXPECT_EQ(reformatIsoDate(QStringLiteral("2017-02-04")), QStringLiteral("04.02.2017"));
  EXPECT_EQ(reformatIsoDate(QStringLiteral("20170204")), QStringLiteral("20170204"));
  // Form 1 gives the genitive used in a full date; forms 0 and 2 give the nominative.
  EXPECT_EQ(getMonthName(QDate(2017, 9, 1), 1), QStringLiteral("Września"));
  EXPECT_EQ(getMonthName(QDate(2017, 9, 1), 0), QStringLiteral("Wrzesień"));
  EXPECT_EQ(getMonthName(QDate(2017, 2, 1), 2), QStringLiteral("Luty"));
}

TEST(Dates, CurrentMonthAndYearFollowTheProgramClock) {
  setCurrentDateTime(QDateTime(QDate(2017, 12, 31), QTime(23, 0)));
  EXPECT_TRUE(isCurrentMonth(QDate(2017, 12, 1)));
  EXPECT_FALSE(isCurrentMonth(QDate(2016, 12, 31)));
  EXPECT_TRUE(isCurrentYear(QDate(2017, 1, 1)));
  EXPECT_FALSE(isCurrentYear(QDate(2018, 1, 1)));
  // The set time would outlive the test. The checks above are EXPECT, not ASSERT, so this line is
  // reached even after a failure.
  setCurrentDateTime(std::nullopt);
}

// ---- Numbers

TEST(Numbers, FormatFixedRoundsAndKeepsEveryDigit) {
  EXPECT_EQ(formatFixed(1.005, 2), QStringLiteral("1,01"));
  EXPECT_EQ(formatFixed(-0.004, 2), QStringLiteral("0,00"));
  EXPECT_EQ(formatFixed(2.5, 0), QStringLiteral("3"));
  EXPECT_EQ(formatFixed(1234.5, 9), QStringLiteral("1234,50"));
  EXPECT_EQ(formatFixed(9999999999999.99, 2), QStringLiteral("9999999999999,99"));
  EXPECT_EQ(formatFixedWithDot(1234.5678, 3), QStringLiteral("1234.568"));
  EXPECT_EQ(safeDivide(5, 0), 5);
  EXPECT_EQ(safeDivide(5, 2), 2.5);
}

struct TextCase {
  QString input;
  // The decimals to write for NormalizeMoneyText; a flag for KeepDigits, where nonzero lets a sign
  // and a decimal comma through.
  int number;
  QString expected;
};

class NormalizeMoneyText : public ::testing::TestWithParam<TextCase> {};
TEST_P(NormalizeMoneyText, ReadsExactlyAndWritesTheDecimals) {
  EXPECT_EQ(normalizeMoneyText(GetParam().input, GetParam().number), GetParam().expected);
}
// At four decimals a half goes to the even digit: 0,00005 gives 0,0000 and 0,00015 gives 0,0002,
// while 0,000051 is over the half and gives 0,0001. At two decimals a half goes away from zero, so
// 1,005 gives 1,01. The amount 922337203685477,5807 is the top of a signed 64-bit count of
// ten-thousandths. A larger one gives zero, as do empty, unreadable and twice separated texts.
INSTANTIATE_TEST_SUITE_P(Cases, NormalizeMoneyText, ::testing::Values(
    TextCase{"1 234.5", 2, "1234,50"}, TextCase{"x", 2, "0,00"}, TextCase{"", 4, "0,0000"},
    TextCase{"1,005", 2, "1,01"}, TextCase{"-1,005", 2, "-1,01"}, TextCase{"-0,001", 2, "0,00"},
    TextCase{"0,00005", 4, "0,0000"}, TextCase{"0,00015", 4, "0,0002"}, TextCase{"0,000051", 4, "0,0001"},
    TextCase{"12,34567", 4, "12,3457"}, TextCase{",5", 0, "1"}, TextCase{"7", 0, "7"},
    TextCase{"+3,1", 6, "3,100000"}, TextCase{"1,2,3", 2, "0,00"}, TextCase{"1e3", 2, "1000,00"},
    TextCase{"9 999 999 999 999,995", 2, "10000000000000,00"},
    TextCase{"922337203685477,5807", 4, "922337203685477,5807"}, TextCase{"99999999999999999", 2, "0,00"}));

class KeepDigits : public ::testing::TestWithParam<TextCase> {};
TEST_P(KeepDigits, KeepsDigitsAndOptionallyANumber) {
  EXPECT_EQ(keepDigits(GetParam().input, GetParam().number != 0), GetParam().expected);
}
// With the flag on, a sign is kept only in front, outer blanks aside, so a-1 gives 1. The first
// comma or dot becomes a comma and later ones are dropped: +1,2,3 gives +1,23. With no digit left
// the answer is 0, not an empty text.
INSTANTIATE_TEST_SUITE_P(Cases, KeepDigits, ::testing::Values(
    TextCase{" -12.5 zł", 1, "-12,5"}, TextCase{" -12.5 zł", 0, "125"}, TextCase{"abc", 1, "0"},
    TextCase{"+1,2,3", 1, "+1,23"}, TextCase{"1-2", 1, "12"}, TextCase{"-", 1, "0"}, TextCase{"a-1", 1, "1"}));

TEST(Numbers, DivideTextsUsesNormalisedAmounts) {
  EXPECT_EQ(divideTexts(QStringLiteral("4"), QStringLiteral("10")), QStringLiteral("2,5"));
  // The divisor comes first. When it is zero the answer is 0, whereas safeDivide would hand back
  // the 10.
  EXPECT_EQ(divideTexts(QStringLiteral("0"), QStringLiteral("10")), QStringLiteral("0"));
  EXPECT_EQ(divideTexts(QStringLiteral("3"), QStringLiteral("1 000.00")), QStringLiteral("333,333333333333"));
}

// ---- VAT

TEST(Vat, RatesAndMarks) {
  EXPECT_EQ(parseVatRate(QStringLiteral("8")), 8);
  EXPECT_EQ(parseVatRate(QStringLiteral("5,5")), 5.5);
  EXPECT_EQ(parseVatRate(QStringLiteral("zw.")), 0);
  EXPECT_EQ(parseVatRate(QStringLiteral("np.")), 0);
  EXPECT_EQ(parseVatRate(QString()), 0);
  EXPECT_EQ(parseVatRate(QStringLiteral("abc")), 0);
  EXPECT_EQ(formatVatRate(QStringLiteral("23")), QStringLiteral("23%"));
  EXPECT_EQ(formatVatRate(QStringLiteral("zw.")), QStringLiteral("zw."));
  EXPECT_EQ(formatVatRate(QStringLiteral("ZW.")), QStringLiteral("ZW.%"));
}

struct VatCase {
  int mode;
  const char* rate;
  double given;  // gross in mode 1, net otherwise
  int code;
  double vat;
  double other;  // net in mode 1, gross otherwise
};

class SplitVat : public ::testing::TestWithParam<VatCase> {};
TEST_P(SplitVat, GivesVatAndTheOtherAmount) {
  const VatCase& c = GetParam();
  // Amounts the call has to fill start at -1, which no row expects, so an output left unwritten
  // fails the row.
  double vat = -1;
  double net = c.mode == 1 ? -1 : c.given;
  double gross = c.mode == 1 ? c.given : -1;
  splitVat(c.mode, QString::fromUtf8(c.rate), vat, net, gross, c.code);
  EXPECT_DOUBLE_EQ(vat, c.vat);
  EXPECT_DOUBLE_EQ(c.mode == 1 ? net : gross, c.other);
}
// From gross, 1,00 at 8 % holds 1 x 8 / 108 = 0,0741 of VAT, rounded to 0,07, and the net is the
// rest, 0,93. From net, 10,05 x 0,23 = 2,3115 gives 2,31 and a gross of 12,36. Code 0 rounds only
// the VAT, so 0,1 stays 0,1. A rate of -100 would divide by zero; VAT is then 0 and net equals
// gross.
INSTANTIATE_TEST_SUITE_P(Cases, SplitVat, ::testing::Values(
    VatCase{1, "23", 123.00, 2, 23.00, 100.00}, VatCase{0, "zw.", 100.00, 2, 0.0, 100.00},
    VatCase{0, "23", 100.00, 2, 23.00, 123.00}, VatCase{0, "8", 0.65, 2, 0.05, 0.70},
    VatCase{1, "8", 1.00, 2, 0.07, 0.93}, VatCase{0, "23", 10.05, 2, 2.31, 12.36},
    VatCase{0, "23", -10.05, 2, -2.31, -12.36}, VatCase{1, "23", 1.00, 4, 0.187, 0.813},
    VatCase{0, "5", 0.1, 0, 0.0, 0.1}, VatCase{1, "-100", 50.0, 2, 0.0, 50.0}));

TEST(Vat, NetAndGrossConversions) {
  EXPECT_EQ(netFromGross(123, 23, 2), 100);
  // For the same zero divisor splitVat returns the gross as net, but this function returns 0.
  EXPECT_EQ(netFromGross(100, -100, 2), 0);
  EXPECT_EQ(netFromGross(1, 23, 2), 0.81);
  EXPECT_EQ(grossFromNet(0.81, 23, 2), 1.0);
  EXPECT_EQ(grossFromNet(10.05, 23, 2), 12.36);
  EXPECT_EQ(netTextFromGross(QStringLiteral("123,00"), QStringLiteral("23"), 2), QStringLiteral("100,00"));
  EXPECT_EQ(grossTextFromNet(QStringLiteral("100"), QStringLiteral("zw."), 3), QStringLiteral("100,000"));
  EXPECT_THROW(netTextFromGross(QStringLiteral("abc"), QStringLiteral("23"), 2), std::invalid_argument);
}

// ---- Identifiers and file names

TEST(Nip, NormalizeAndFormat) {
  EXPECT_EQ(normalizeNip(QStringLiteral("PL 526-000-12-46")), QStringLiteral("5260001246"));
  EXPECT_EQ(normalizeNip(QStringLiteral("5260001246")), QStringLiteral("5260001246"));
  // PL is removed only from a text of the full length: this one has the length without the prefix,
  // the next the prefix without the length.
  EXPECT_EQ(normalizeNip(QStringLiteral("P52600012461")), QStringLiteral("P52600012461"));
  EXPECT_EQ(normalizeNip(QStringLiteral("PL52600")), QStringLiteral("PL52600"));
  EXPECT_EQ(formatNip(QStringLiteral("5260001246"), 0), QStringLiteral("526-000-12-46"));
  EXPECT_EQ(formatNip(QStringLiteral("5260001246"), 1), QStringLiteral("526-00-01-246"));
  EXPECT_EQ(formatNip(QStringLiteral("5260001246"), 7), QStringLiteral("526-0001246"));
  EXPECT_EQ(formatNip(QStringLiteral("52"), 0), QStringLiteral("52"));
  EXPECT_EQ(formatNip(QStringLiteral("5260"), 0), QStringLiteral("526-0"));
  EXPECT_EQ(formatNip(QStringLiteral("526000"), 0), QStringLiteral("526-000"));
}

TEST(FileNames, StrictAndMildRules) {
  // Blanks, dots and line breaks become underscores, slash and colon vanish, then one trailing
  // underscore is dropped. The final dot here disappears that way, and x__ keeps one of its two.
  EXPECT_EQ(makeFileName(QStringLiteral("FV 1/2017.")), QStringLiteral("FV_12017"));
  EXPECT_EQ(makeFileName(QStringLiteral(" a.b\nc:d ")), QStringLiteral("a_b_cd"));
  EXPECT_EQ(makeFileName(QStringLiteral("x__")), QStringLiteral("x_"));
  EXPECT_EQ(sanitizeFileName(QStringLiteral("FV 1/2017")), QStringLiteral("FV 1_2017"));
  EXPECT_EQ(sanitizeFileName(QStringLiteral("a\\b:c*d?e\"f|g<h>i'j\r\nk")), QStringLiteral("a_b_c_d_e_f_g_h_i_j  k"));
}

struct NumberingCase {
  int counter;
  QDate date;
  QString format;
  QString expected;
};

class ExpandNumberFormat : public ::testing::TestWithParam<NumberingCase> {};
TEST_P(ExpandNumberFormat, BuildsTheDocumentNumber) {
  const NumberingCase& c = GetParam();
  EXPECT_EQ(expandNumberFormat(c.counter, c.date, c.format), c.expected);
}
// A run after # is one letter in one case, so #Nn is the counter and a plain n. The length of an N
// run is a minimum width: 5 in #NNN gives 005, but 123 in #nn isn't cut. One or two Y give a
// two-digit year, three or four the full year. An unknown letter loses its # and turns lower case;
// a # without a letter stays.
INSTANTIATE_TEST_SUITE_P(Cases, ExpandNumberFormat, ::testing::Values(
    NumberingCase{5, QDate(2017, 2, 14), "#N/#MM/#YYYY", "5/02/2017"},
    NumberingCase{5, QDate(2017, 2, 14), "FV #NNN/#YY", "FV 005/17"},
    NumberingCase{12, QDate(2017, 3, 1), "#NN/#M/#YYYY", "12/3/2017"},
    NumberingCase{123, QDate(2017, 3, 1), "#N", "123"},
    NumberingCase{123, QDate(2017, 3, 1), "#nn", "123"},
    NumberingCase{7, QDate(2017, 3, 1), "A#", "A#"},
    NumberingCase{7, QDate(2017, 3, 1), "#", "#"},
    NumberingCase{7, QDate(2009, 3, 1), "#Y|#YYY|#yyyy|#yY", "09|2009|2009|09Y"},
    NumberingCase{7, QDate(2017, 3, 5), "#D.#DD.#dd.#m.#mm", "5.05.05.3.03"},
    NumberingCase{7, QDate(2017, 3, 5), "#Nn", "7n"},
    NumberingCase{7, QDate(2017, 3, 5), "#X-#", "x-#"},
    NumberingCase{42, QDate(2017, 3, 5), "#NNNNNN", "000042"},
    NumberingCase{42, QDate(2017, 11, 25), "R/#N/#MM/#YY/#DD", "R/42/11/17/25"}));

}  // namespace
