/*
 * Takes single dates from a table and checks the Monday and Sunday of the week each falls in, the
 * column its note is kept in and its Polish weekday name.
 */
#include "records/planner/PlannerWeek.h"

#include <gtest/gtest.h>

TEST(PlannerWeek, RunsMondayToSundayAndIsKeptUnderItsSunday) {
  const struct {
    QDate date;
    QDate monday;
    QDate sunday;
    const char* column;
    const char* weekday;
  } cases[] = {
      {{2017, 3, 19}, {2017, 3, 13}, {2017, 3, 19}, "ND", "Niedziela"},  // a Sunday ends its own week
      {{2017, 3, 13}, {2017, 3, 13}, {2017, 3, 19}, "PN", "Poniedziałek"},  // a Monday: the coming Sunday
      {{2017, 3, 18}, {2017, 3, 13}, {2017, 3, 19}, "SO", "Sobota"},
      {{2017, 3, 15}, {2017, 3, 13}, {2017, 3, 19}, "SR", "Środa"},
      {{2016, 12, 28}, {2016, 12, 26}, {2017, 1, 1}, "SR", "Środa"},  // across the year
  };
  for (const auto& c : cases) {
    const PlannerWeek week = PlannerWeek::of(c.date);
    EXPECT_EQ(week.monday, c.monday) << c.date.toString().toStdString();
    EXPECT_EQ(week.sunday(), c.sunday) << c.date.toString().toStdString();
    // Index 6 is the last day of the week, so it must agree with sunday().
    EXPECT_EQ(week.day(6), c.sunday);
    EXPECT_EQ(plannerColumn(c.date), QLatin1String(c.column));
    EXPECT_EQ(weekdayName(c.date), QString::fromUtf8(c.weekday));
  }
  // Seven lies one past the last day index and yields an empty text.
  EXPECT_EQ(plannerColumn(7), QString());
}
