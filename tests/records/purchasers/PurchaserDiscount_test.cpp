// The discount field of the purchaser editor as it is normalised and read.

#include "records/purchasers/Purchaser.h"

#include <gtest/gtest.h>

// Normalising turns a point into a comma and drops later separators, so "1.2.3" is kept as "1,23"
// and read as 1.23. A value of 100 or more becomes "0"; a markup is a negative discount.
TEST(PurchaserDiscount, TextsBecomeADiscountBelowAHundredOrAMarkup) {
  struct Case {
    const char* typed;
    const char* kept;
    double value;
  };
  const Case cases[] = {
      {"12.5", "12,5", 12.5}, {"abc", "0", 0},     {"150", "0", 0},   {"-30", "-30", -30},
      {"100", "0", 0},        {"99,99", "99,99", 99.99}, {" 7 % ", "7", 7}, {"5,", "5", 5},
      {"1.2.3", "1,23", 1.23}, {"", "0", 0},     {"-", "0", 0},     {"+20", "+20", 20},
  };
  for (const Case& c : cases) {
    const QString kept = Purchaser::normalizeDiscountText(QString::fromUtf8(c.typed));
    EXPECT_EQ(kept, QString::fromUtf8(c.kept)) << c.typed;
    EXPECT_DOUBLE_EQ(Purchaser::discountOfText(kept), c.value) << c.typed;
  }
  // A text that was never normalised reads as zero when it is no number.
  EXPECT_DOUBLE_EQ(Purchaser::discountOfText(QStringLiteral("abc")), 0.0);
}
