#include "core/convert/Converter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr std::int64_t kPowersOfTen[] = {1,      10,      100,      1000,      10000,
                                         100000, 1000000, 10000000, 100000000, 1000000000};

// The decimals at which a double's binary noise is removed: nine (a few units of the last
// place of an amount below a million), fewer where the whole part leaves fewer of the 15
// decimal digits a double holds, never fewer than the decimals rounded to.
int noiseDecimals(double whole, int decimals) {
  int wholeDigits = 0;
  for (double w = whole; w >= 1.0 && wholeDigits < 16; w /= 10.0) ++wholeDigits;
  return std::max(decimals, std::min(9, 15 - wholeDigits));
}

// Nearest integer of a non-negative value, an exact half away from zero.
std::int64_t roundHalfUp(long double value) {
  const long double whole = std::floor(value);
  auto result = static_cast<std::int64_t>(whole);
  if (value - whole >= 0.5L) ++result;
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
  const std::int64_t scale = kPowersOfTen[decimals];  // units of 10^-decimals per 1

  // The whole part is exact and unaffected by rounding; only the fraction is rounded.
  // First the binary noise goes: the fraction is rounded to the nearest 10^-k, so 1.005
  // (stored as 1.00499999999999989…) counts as the decimal it stands for. Then that
  // decimal is rounded half up to the decimals, once: a value below a half stays below
  // (0.2449593… gives 0.24, not 0.2450 and then 0.25).
  const double whole = std::floor(magnitude);
  const double fraction = magnitude - whole;  // exact
  const int k = noiseDecimals(whole, decimals);
  const std::int64_t step = kPowersOfTen[k - decimals];  // units of 10^-k per unit of 10^-decimals
  const std::int64_t clean = roundHalfUp(static_cast<long double>(fraction) * kPowersOfTen[k]);
  const std::int64_t fractionUnits = (clean + step / 2) / step;  // 0 .. scale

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
