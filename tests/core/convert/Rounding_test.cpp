#include "core/convert/Converter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <random>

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
    RoundCase{1.4999, 0, 1.0}, RoundCase{0.0049, 2, 0.0},
    // Two steps: 0.994999 is first 0.9950, and that half goes up.
    RoundCase{0.994999, 2, 1.0}, RoundCase{0.994949, 2, 0.99}));

// The first step rounds to ten-thousandths with an exact half to even; only doubles that
// hold an exact half of a ten-thousandth show it (0.03125 = 1/32).
INSTANTIATE_TEST_SUITE_P(TiesToEvenAtTenThousandths, RoundToTable, ::testing::Values(
    RoundCase{0.03125, 4, 0.0312}, RoundCase{0.09375, 4, 0.0938}, RoundCase{-0.03125, 4, -0.0312},
    RoundCase{0.00494, 2, 0.0}, RoundCase{0.00495, 2, 0.01}, RoundCase{0.00496, 2, 0.01}));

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

// Within the range where the plain 64-bit method works (|x| * 10^8 below 2^63), the
// result equals that method's: round |x| * 10^4 to the nearest (ties to even) in extended
// precision, then half up to the decimals, then the sign.
double roundByPlainMethod(double value, int decimals) {
  const long long step = decimals == 0 ? 10000 : decimals == 1 ? 1000 : decimals == 2 ? 100 : decimals == 3 ? 10 : 1;
  const long long t = std::llrint(static_cast<long double>(std::fabs(value)) * 10000.0L);
  const long long units = (t * 10000 / step + 5000) / 10000;
  const double scaled = static_cast<double>(units) / std::pow(10.0, decimals);
  return units == 0 ? 0.0 : (value < 0 ? -scaled : scaled);
}

TEST(RoundTo, AgreesWithThePlainMethodWhereThatOneHolds) {
  std::mt19937_64 random(20171218);
  std::uniform_int_distribution<int> digits(0, 15);
  std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
  for (int i = 0; i < 200000; ++i) {
    // Values of every size from 10^-6 to 9 * 10^10, some of them sitting on halves.
    double value = mantissa(random) * std::pow(10.0, digits(random) - 5);
    if (i % 3 == 0) {
      value = std::trunc(value * 1000.0) / 1000.0 + (value < 0 ? -0.0005 : 0.0005);
    }
    const int code = i % 6;
    ASSERT_EQ(roundTo(value, code), roundByPlainMethod(value, decimalsOfPrecision(code)))
        << std::setprecision(17) << value << " code " << code;
  }
}

}  // namespace
