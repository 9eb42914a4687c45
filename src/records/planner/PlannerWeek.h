#pragma once

#include <QDate>
#include <QString>

// A week of the planner: Monday to Sunday, kept under the Sunday that ends it.
struct PlannerWeek {
  QDate monday;

  // The week that holds the date.
  static PlannerWeek of(const QDate& date);
  QDate sunday() const { return monday.addDays(6); }
  // Day 0 is the Monday, day 6 the Sunday.
  QDate day(int index) const { return monday.addDays(index); }
  bool operator==(const PlannerWeek&) const = default;
};

// The Polish name of the date's weekday ("Poniedziałek" ... "Niedziela").
QString weekdayName(const QDate& date);
// The column of NOTES that holds the date's note: "PN", "WT", "SR", "CZ", "PT", "SO", "ND".
QString plannerColumn(const QDate& date);
// Day i of a week (0 Monday ... 6 Sunday) as plannerColumn names it.
QString plannerColumn(int dayIndex);
