#include "core/convert/Converter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>
#include <random>
#include <string>

namespace {

struct RoundCase {
  double value;
  int precisionCode;
  double expected;
};

void PrintTo(const RoundCase& c, std::ostream* os) {
  *os << "roundTo(" << std::setprecision(17) << c.value << ", " << c.precisionCode << ")";
}

class RoundToTable : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundToTable, GivesTheNearestDoubleOfTheRoundedDecimal) {
  const RoundCase& c = GetParam();
  EXPECT_EQ(roundTo(c.value, c.precisionCode), c.expected);
}

// The documented cases: the representation error of the double is removed first, so
// 1.005 rounds as the decimal it stands for.
INSTANTIATE_TEST_SUITE_P(DocumentedCases, RoundToTable, ::testing::Values(
    RoundCase{1.005, 2, 1.01}, RoundCase{2.5, 0, 3.0}, RoundCase{-2.5, 0, -3.0},
    RoundCase{0.125, 2, 0.13}, RoundCase{1.23456, 7, 1.23}, RoundCase{0.12344, 4, 0.1234}));

// A half at every precision goes away from zero, on both signs.
INSTANTIATE_TEST_SUITE_P(HalvesAtEveryPrecision, RoundToTable, ::testing::Values(
    RoundCase{0.5, 0, 1.0}, RoundCase{1.5, 0, 2.0}, RoundCase{-0.5, 0, -1.0},
    RoundCase{0.05, 1, 0.1}, RoundCase{0.15, 1, 0.2}, RoundCase{-0.25, 1, -0.3},
    RoundCase{2.675, 2, 2.68}, RoundCase{1.115, 2, 1.12}, RoundCase{-1.115, 2, -1.12},
    RoundCase{8.345, 2, 8.35}, RoundCase{0.285, 2, 0.29}, RoundCase{1.0005, 3, 1.001},
    RoundCase{-1.0005, 3, -1.001}, RoundCase{4.4445, 3, 4.445},
    RoundCase{1.4999, 0, 1.0}, RoundCase{0.0049, 2, 0.0}, RoundCase{0.994949, 2, 0.99},
    RoundCase{0.03125, 4, 0.0313}, RoundCase{0.09375, 4, 0.0938}, RoundCase{-0.03125, 4, -0.0313}));

// One rounding only: a value below a half stays below, however close it comes (rounding to
// four decimals first would make 0.0049 5 and 0.2449 6 halves and take them up).
INSTANTIATE_TEST_SUITE_P(BelowAHalfStaysBelow, RoundToTable, ::testing::Values(
    RoundCase{0.994999, 2, 0.99}, RoundCase{0.00495, 2, 0.0}, RoundCase{0.00496, 2, 0.0},
    RoundCase{0.00494, 2, 0.0}, RoundCase{-0.994999, 2, -0.99}, RoundCase{2.4999999, 0, 2.0},
    RoundCase{1.31 * 23 / 123, 2, 0.24}, RoundCase{0.08 * 23 / 123, 2, 0.01}, RoundCase{2.54 * 23 / 123, 2, 0.47},
    RoundCase{0.12345, 3, 0.123}, RoundCase{0.12345, 4, 0.1235},
    // Binary noise of a computed half is not "below": 0.285 computed is 0.28499999999999998.
    RoundCase{0.57 / 2, 2, 0.29}, RoundCase{1.15 * 3, 1, 3.5}, RoundCase{0.1 + 0.2 + 0.005, 2, 0.31}));

// Codes outside 0 to 4 mean two decimals; a carry runs into the whole part.
INSTANTIATE_TEST_SUITE_P(CodesAndCarries, RoundToTable, ::testing::Values(
    RoundCase{1.23456, -1, 1.23}, RoundCase{1.23456, 5, 1.23}, RoundCase{1.23456, 4, 1.2346},
    RoundCase{1.23456, 3, 1.235}, RoundCase{1.23456, 1, 1.2}, RoundCase{1.23456, 0, 1.0},
    RoundCase{9.995, 2, 10.0}, RoundCase{-9.9999, 3, -10.0}, RoundCase{99.5, 0, 100.0},
    RoundCase{0.0, 2, 0.0}, RoundCase{123.0, 4, 123.0}));

// Large amounts stay exact far beyond the range of a product of |x| * 10^8 in 64 bits.
INSTANTIATE_TEST_SUITE_P(LargeAmounts, RoundToTable, ::testing::Values(
    RoundCase{92233720368.545, 2, 92233720368.55}, RoundCase{123456789012.345, 2, 123456789012.35},
    RoundCase{-123456789012.345, 2, -123456789012.35}, RoundCase{9999999999999.99, 2, 9999999999999.99},
    RoundCase{9999999999999.5, 0, 10000000000000.0}, RoundCase{1e13, 2, 1e13},
    RoundCase{1234567890123.4567, 4, 1234567890123.4567}, RoundCase{987654321098.7655, 3, 987654321098.766},
    RoundCase{1e13 + 0.5, 0, 1e13 + 1.0}, RoundCase{-1e13 - 0.5, 0, -1e13 - 1.0},
    RoundCase{5e14 + 0.25, 1, 5e14 + 0.3}, RoundCase{4503599627370497.0, 2, 4503599627370497.0},
    RoundCase{1e300, 2, 1e300}));

TEST(RoundTo, NeverGivesANegativeZero) {
  EXPECT_FALSE(std::signbit(roundTo(-0.001, 2)));
  EXPECT_FALSE(std::signbit(roundTo(-0.4, 0)));
  EXPECT_FALSE(std::signbit(roundTo(-0.0, 2)));
}

TEST(RoundTo, PassesNonFiniteValuesThrough) {
  EXPECT_TRUE(std::isnan(roundTo(std::numeric_limits<double>::quiet_NaN(), 2)));
  EXPECT_EQ(roundTo(std::numeric_limits<double>::infinity(), 2), std::numeric_limits<double>::infinity());
}

// Every amount of whole cents up to 10^13 must come back as itself, and every amount
// half a cent above must go one cent up: a sweep over scattered cents of the whole range.
TEST(RoundTo, KeepsCentsAndRoundsHalfCentsAcrossTheRange) {
  for (long long cents = 1; cents < 1000000000000000LL; cents = cents * 3 + 7) {
    const double amount = static_cast<double>(cents) / 100.0;
    ASSERT_EQ(roundTo(amount, 2), amount) << cents;
    ASSERT_EQ(roundTo(-amount, 2), -amount) << cents;
    // Below 2^53 / 1000 tenths of a cent are still exact enough to hold the half.
    if (cents < 900000000000LL) {
      const double half = static_cast<double>(cents * 10 + 5) / 1000.0;
      ASSERT_EQ(roundTo(half, 2), static_cast<double>(cents + 1) / 100.0) << cents;
    }
  }
}

// The double nearest to the decimal n * 10^-decimals.
double decimalValue(long long n, int decimals, bool negative) {
  std::string digits = std::to_string(n);
  if (int(digits.size()) <= decimals) digits.insert(0, std::size_t(decimals + 1 - int(digits.size())), '0');
  std::string text = negative ? "-" : "";
  text.append(digits, 0, digits.size() - decimals).append(".").append(digits, digits.size() - decimals);
  const double value = std::strtod(text.append("0").c_str(), nullptr);
  return value == 0.0 ? 0.0 : value;  // the rounded zero has no sign
}

// A decimal of at most 15 significant digits and at most 9 decimals comes back rounded as
// that decimal, half up, computed in integers on its digits.
TEST(RoundTo, RoundsEveryShortDecimalAsWritten) {
  std::mt19937_64 random(20171218);
  const long long powers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
  for (int i = 0; i < 200000; ++i) {
    const int wholeDigits = std::uniform_int_distribution<int>(0, 14)(random);
    const int decimals = std::uniform_int_distribution<int>(0, std::min(9, 15 - std::max(1, wholeDigits)))(random);
    long long limit = 1;
    for (int n = 0; n < wholeDigits + decimals; ++n) limit *= 10;
    long long n = std::uniform_int_distribution<long long>(0, limit - 1)(random);
    const int code = i % 6;
    const int kept = decimalsOfPrecision(code);
    // Every third value sits on a half of the last decimal kept.
    if (i % 3 == 0 && decimals > kept) {
      const long long cut = powers[decimals - kept];
      n = n / cut * cut + cut / 2;
    }
    const bool negative = i % 2 == 1;
    long long units = n;
    if (decimals > kept) {
      const long long cut = powers[decimals - kept];
      units = n / cut + (n % cut * 2 >= cut ? 1 : 0);
    } else {
      units = n * powers[kept - decimals];
    }
    ASSERT_EQ(roundTo(decimalValue(n, decimals, negative), code), decimalValue(units, kept, negative))
        << (negative ? "-" : "") << n << "e-" << decimals << " code " << code;
  }
}

// VAT from a gross amount, the way the VAT Act counts it: gross x rate / (100 + rate)
// rounded half up to the grosz. Every gross of whole grosze up to 10 000 zl at each rate,
// against the same computed in integers; netFromGross and splitVat give the same net.
TEST(RoundTo, VatFromGrossMatchesTheExactComputationAndBothNetsAgree) {
  for (const int rate : {0, 3, 5, 7, 8, 22, 23}) {
    const QString rateText = QString::number(rate);
    for (long long grosze = 1; grosze <= 1000000; grosze += (grosze < 5000 ? 1 : 7)) {
      const long long vatGrosze = (2 * grosze * rate + (100 + rate)) / (2 * (100 + rate));
      const double gross = static_cast<double>(grosze) / 100.0;
      double vat = 0.0;
      double net = 0.0;
      double given = gross;
      splitVat(1, rateText, vat, net, given, 2);
      ASSERT_EQ(vat, static_cast<double>(vatGrosze) / 100.0) << grosze << " at " << rate;
      ASSERT_EQ(netFromGross(gross, rate, 2), static_cast<double>(grosze - vatGrosze) / 100.0) << grosze;
      ASSERT_EQ(formatFixed(net, 2), formatFixed(netFromGross(gross, rate, 2), 2)) << grosze << " at " << rate;
    }
  }
}

// The cases that show a second rounding: VAT and net of a gross amount at 23 %.
TEST(RoundTo, VatOfSmallGrossAmountsAt23Percent) {
  struct Case {
    double gross;
    const char* vat;
    const char* net;
  };
  const Case cases[] = {{1.31, "0,24", "1,07"}, {0.08, "0,01", "0,07"}, {2.54, "0,47", "2,07"},
                        {1.23, "0,23", "1,00"}, {123.0, "23,00", "100,00"}, {0.01, "0,00", "0,01"}};
  for (const Case& c : cases) {
    double vat = 0.0;
    double net = 0.0;
    double gross = c.gross;
    splitVat(1, QStringLiteral("23"), vat, net, gross, 2);
    EXPECT_EQ(formatFixed(vat, 2), QLatin1String(c.vat)) << c.gross;
    EXPECT_EQ(formatFixed(net, 2), QLatin1String(c.net)) << c.gross;
    EXPECT_EQ(formatFixed(netFromGross(c.gross, 23, 2), 2), QLatin1String(c.net)) << c.gross;
    EXPECT_EQ(netTextFromGross(formatFixed(c.gross, 2), QStringLiteral("23"), 2), QLatin1String(c.net)) << c.gross;
  }
}

}  // namespace
