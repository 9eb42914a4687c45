// The precision that amount texts of a stored document need.
#include "documents/parts/DecimalPlaces.h"

#include <gtest/gtest.h>

namespace {

struct PrecisionCase {
  const char* text1;
  const char* text2;
  const char* text3;
  int code;
  int expected;
};

TEST(DecimalPlacesTest, AmountTextsRaiseThePrecisionToTheirDecimals) {
  const PrecisionCase cases[] = {
      {"1,234", "1,5", "2", 2, 3},        // three decimals after a comma win
      {"1.5", "2", "3", 2, 2},            // one decimal after a point keeps 2
      {"2", "3", "4", 2, 2},              // no separator in the first text: nothing read
      {"2", "1,2345", "1,234", 2, 2},     // the first text decides the separator
      {"1,23456", "1", "1", 2, 4},        // more than four decimals stop at 4
      {"1,2345678", "0,1", "0", 3, 4},
      {"1.234", "1,23456", "1.2", 2, 3},  // a point text counts only points
      {"10,1", "20,1234", "30,12", 2, 4},
      {"1,5", "1,5", "1,5", 3, 3},        // never lowered
      {"1,", "0", "0", 2, 2},
  };
  for (const PrecisionCase& c : cases)
    EXPECT_EQ(precisionForTexts(QString::fromUtf8(c.text1), QString::fromUtf8(c.text2), QString::fromUtf8(c.text3), c.code),
              c.expected)
        << c.text1 << " " << c.text2 << " " << c.text3 << " from " << c.code;
}

}  // namespace
