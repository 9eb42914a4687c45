// The letterhead margin and the font size as the settings tab's boxes show them.

#include "core/print/PrintOptionTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintOptionTexts, AMarginIsTypedWithTheDecimalComma) {
  struct Case {
    const char* text;
    double margin;  // -1: no margin
  };
  // A margin needs digits before the comma and, if there is a comma, one or two after it. Hence
  // "2,", ",5" and "2,125" are refused, as are a point, a sign, a unit and 100. Spaces around the
  // number are ignored.
  const Case cases[] = {{"2,00", 2.0}, {"2", 2.0},     {"2,5", 2.5},  {"0,05", 0.05}, {"12,75", 12.75},
                        {" 3,1 ", 3.1}, {"2,", -1},     {",5", -1},    {"", -1},       {"abc", -1},
                        {"2.5", -1},    {"-1,00", -1},  {"2,125", -1}, {"100", -1},    {"1 000", -1},
                        {"2,5cm", -1}};
  for (const Case& c : cases) {
    const std::optional<double> margin = printtexts::paperMargin(QLatin1String(c.text));
    if (c.margin < 0) {
      EXPECT_FALSE(margin.has_value()) << c.text;
    } else {
      ASSERT_TRUE(margin.has_value()) << c.text;
      EXPECT_DOUBLE_EQ(*margin, c.margin) << c.text;
    }
  }
}

TEST(PrintOptionTexts, TheSpinStepsByTenthsAndNeverBelowZero) {
  struct Case {
    double margin;
    double step;
    const char* shown;
  };
  // The result is held between 0 and 99.99: 0.05 less 0.1 would be -0.05 and shows "0,00", while
  // 99.95 plus 0.1 would be 100.05 and shows "99,99". Sums such as 0.2 plus 0.1 are not exact in
  // binary, so the shown text is compared, rounded to two decimals.
  const Case cases[] = {{0.05, -0.1, "0,00"}, {2.0, 0.1, "2,10"},  {2.0, -0.1, "1,90"},   {0.0, -0.1, "0,00"},
                        {0.1, -0.1, "0,00"},  {0.2, 0.1, "0,30"},  {0.3, -0.1, "0,20"},   {99.95, 0.1, "99,99"},
                        {1.25, 0.1, "1,35"}};
  for (const Case& c : cases) {
    const double next = printtexts::steppedPaperMargin(c.margin, c.step);
    EXPECT_EQ(printtexts::paperMarginText(next), QLatin1String(c.shown)) << c.margin << " " << c.step;
    // What the spin shows, the edit takes back.
    EXPECT_TRUE(printtexts::paperMargin(printtexts::paperMarginText(next)).has_value()) << c.shown;
  }
}

TEST(PrintOptionTexts, AFontSizeIsAWholeNumberFromThreeToSeventyTwo) {
  struct Case {
    const char* text;
    int size;  // 0: none
  };
  // The limits 3 and 72 are accepted and their neighbours 2 and 73 are not. The whole text must be
  // the number, so "9pt" gives none.
  const Case cases[] = {{"9", 9}, {"14", 14}, {" 12 ", 12}, {"abc", 0}, {"", 0}, {"0", 0}, {"-3", 0}, {"9,5", 0}, {"9pt", 0},
                         {"2", 0}, {"3", 3},   {"72", 72},  {"73", 0},  {"100000", 0}};
  for (const Case& c : cases)
    EXPECT_EQ(printtexts::fontSize(QLatin1String(c.text)).value_or(0), c.size) << c.text;
}

}  // namespace
