/*
 * Checks the numbered date presets and the helpers that apply them to a pair of date editors. The
 * table-driven part passes today explicitly to dateRangeOfPreset and compares both ends, which are
 * inclusive. The remaining tests go through the widgets, where the current date comes from an
 * application-wide clock that has to be set first and released afterwards.
 */
#include "core/app/Weakmethods.h"
#include "core/utils/Vclmethods.h"

#include <QDateEdit>

#include <gtest/gtest.h>

namespace {

struct RangeCase {
  int preset;
  QDate today;
  QDate from;
  QDate to;
};

// GoogleTest finds this by argument-dependent lookup when it prints a failed case, so it must stay
// in the namespace of RangeCase.
void PrintTo(const RangeCase& c, std::ostream* os) {
  *os << "preset " << c.preset << " on " << c.today.toString(Qt::ISODate).toStdString();
}

class DatePresets : public ::testing::TestWithParam<RangeCase> {};
TEST_P(DatePresets, GiveTheRangeAroundToday) {
  const RangeCase& c = GetParam();
  const auto range = dateRangeOfPreset(c.preset, c.today);
  // ASSERT, because reading an empty optional below would be undefined.
  ASSERT_TRUE(range.has_value());
  EXPECT_EQ(range->first, c.from);
  EXPECT_EQ(range->second, c.to);
}

// The dates sit on the edges where the arithmetic could slip. Preset 7 on 31 March 2016 must give
// 1 to 29 February although February has no 31st, and preset 8 on 10 February 2017 must step back
// over the new year to October to December 2016. Preset 10 starts at a fixed 1 January 2000 and
// ends one year after today.
INSTANTIATE_TEST_SUITE_P(Cases, DatePresets, ::testing::Values(
    RangeCase{1, QDate(2017, 2, 14), QDate(2017, 2, 14), QDate(2017, 2, 14)},
    // Weeks run Monday to Sunday: a Sunday belongs to the week that began six days earlier.
    RangeCase{2, QDate(2017, 2, 19), QDate(2017, 2, 13), QDate(2017, 2, 19)},
    RangeCase{2, QDate(2017, 2, 13), QDate(2017, 2, 13), QDate(2017, 2, 19)},
    RangeCase{2, QDate(2016, 12, 29), QDate(2016, 12, 26), QDate(2017, 1, 1)},
    RangeCase{3, QDate(2017, 12, 5), QDate(2017, 12, 1), QDate(2017, 12, 31)},
    RangeCase{3, QDate(2016, 2, 10), QDate(2016, 2, 1), QDate(2016, 2, 29)},
    RangeCase{3, QDate(2017, 2, 28), QDate(2017, 2, 1), QDate(2017, 2, 28)},
    RangeCase{4, QDate(2017, 5, 31), QDate(2017, 4, 1), QDate(2017, 6, 30)},
    RangeCase{4, QDate(2017, 12, 31), QDate(2017, 10, 1), QDate(2017, 12, 31)},
    RangeCase{5, QDate(2017, 7, 1), QDate(2017, 1, 1), QDate(2017, 12, 31)},
    RangeCase{6, QDate(2017, 1, 1), QDate(2016, 12, 19), QDate(2016, 12, 25)},
    RangeCase{6, QDate(2017, 1, 4), QDate(2016, 12, 26), QDate(2017, 1, 1)},
    RangeCase{7, QDate(2017, 1, 15), QDate(2016, 12, 1), QDate(2016, 12, 31)},
    RangeCase{7, QDate(2016, 3, 31), QDate(2016, 2, 1), QDate(2016, 2, 29)},
    RangeCase{8, QDate(2017, 2, 10), QDate(2016, 10, 1), QDate(2016, 12, 31)},
    RangeCase{8, QDate(2017, 8, 31), QDate(2017, 4, 1), QDate(2017, 6, 30)},
    RangeCase{9, QDate(2017, 1, 1), QDate(2016, 1, 1), QDate(2016, 12, 31)},
    RangeCase{10, QDate(2016, 3, 1), QDate(2000, 1, 1), QDate(2017, 3, 1)}));

TEST(DatePresetsOther, UnknownPresetsChangeNothing) {
  setCurrentDateTime(QDateTime(QDate(2017, 2, 14), QTime(12, 0)));
  QDateEdit from(QDate(2010, 1, 1));
  QDateEdit to(QDate(2010, 1, 2));
  // 11 and 0 lie just outside the presets 1 to 10, and both editors must keep their dates.
  setDateRange(11, &from, &to);
  setDateRange(0, &from, &to);
  EXPECT_EQ(from.date(), QDate(2010, 1, 1));
  EXPECT_EQ(to.date(), QDate(2010, 1, 2));
  setDateRange(3, &from, &to);
  EXPECT_EQ(from.date(), QDate(2017, 2, 1));
  EXPECT_EQ(to.date(), QDate(2017, 2, 28));
  // Releases the fixed time, which would otherwise carry over into later tests.
  setCurrentDateTime(std::nullopt);
}

TEST(DatePresetsOther, LimitDateFromKeepsTheRangeInOrder) {
  QDateEdit from(QDate(2017, 3, 10));
  QDateEdit to(QDate(2017, 3, 1));
  // From is 10 March and to is 1 March, so from moves to the day before to, 28 February. A range
  // already in order is left as it is.
  limitDateFrom(&from, &to);
  EXPECT_EQ(from.date(), QDate(2017, 2, 28));
  from.setDate(QDate(2017, 2, 1));
  limitDateFrom(&from, &to);
  EXPECT_EQ(from.date(), QDate(2017, 2, 1));
}

}  // namespace
