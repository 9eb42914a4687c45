#include "core/convert/Converter.h"

#include <cmath>
#include <cstdint>
#include <limits>

// The product of a double and 10000 needs at most 63 significant bits (10000 = 625 * 16
// and 625 has 10 bits), so it is exact in an extended type with a 64-bit mantissa.
static_assert(std::numeric_limits<long double>::digits >= 64,
              "rounding needs an extended floating type with a 64-bit mantissa");

namespace {

constexpr std::int64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000};

// Nearest integer of a non-negative value, an exact half to the even neighbour.
// Independent of the floating-point rounding mode.
std::int64_t roundHalfEven(long double value) {
  const long double whole = std::floor(value);
  const long double fraction = value - whole;  // exact: both lie in the same binade or below
  auto result = static_cast<std::int64_t>(whole);
  if (fraction > 0.5L || (fraction == 0.5L && (result % 2) != 0)) {
    ++result;
  }
  return result;
}

}  // namespace

int decimalsOfPrecision(int precisionCode) {
  return (precisionCode >= 0 && precisionCode <= 4) ? precisionCode : 2;
}

double roundTo(double value, int precisionCode) {
  const double magnitude = std::fabs(value);
  // Not a number, infinite, or so large that the double has no fraction left.
  if (!(magnitude < 4503599627370496.0)) {  // 2^52
    return value;
  }
  const int decimals = decimalsOfPrecision(precisionCode);
  const std::int64_t scale = kPowersOfTen[decimals];    // units of 10^-decimals per 1
  const std::int64_t step = kPowersOfTen[4 - decimals];  // ten-thousandths per unit

  // The whole part is exact and unaffected by rounding; only the fraction is rounded,
  // first to ten-thousandths (nearest, ties to even) and then half up to the decimals.
  // Splitting keeps every intermediate value small, so no amount overflows.
  const double whole = std::floor(magnitude);
  const double fraction = magnitude - whole;  // exact
  const std::int64_t tenThousandths = roundHalfEven(static_cast<long double>(fraction) * 10000.0L);
  const std::int64_t fractionUnits = (tenThousandths + step / 2) / step;  // 0 .. scale

  // The result is the double nearest to whole + fractionUnits / scale. While the count of
  // units fits the 53-bit mantissa a single division gives exactly that double; beyond it
  // the whole part is at least 2^53 / 10^4, its spacing is coarse, and the sum of the whole
  // part and the nearly exact fraction rounds to the same nearest double.
  const auto wholeUnits = static_cast<std::int64_t>(whole);
  constexpr std::int64_t kMantissaLimit = std::int64_t{1} << 53;
  double rounded = 0.0;
  if (wholeUnits < (kMantissaLimit - fractionUnits) / scale) {
    const std::int64_t units = wholeUnits * scale + fractionUnits;
    rounded = static_cast<double>(units) / static_cast<double>(scale);
  } else {
    rounded = whole + static_cast<double>(fractionUnits) / static_cast<double>(scale);
  }
  if (rounded == 0.0) {
    return 0.0;  // never a negative zero, which would print as "-0,00"
  }
  return value < 0 ? -rounded : rounded;
}
