/*
 * Turns a date into its Monday-to-Sunday week, its Polish weekday name and its notes column,
 * shifting dayOfWeek's 1 to 7 to indexes 0 to 6.
 */
#include "records/planner/PlannerWeek.h"

#include <array>

namespace {
// Monday first, as QDate::dayOfWeek counts (1 Monday ... 7 Sunday).
constexpr std::array<const char*, 7> kColumns = {"PN", "WT", "SR", "CZ", "PT", "SO", "ND"};
}  // namespace

// A Wednesday (3) moves by 1 - 3 = -2 days; a Sunday (7) moves back six, so it closes its week.
PlannerWeek PlannerWeek::of(const QDate& date) { return {date.addDays(1 - date.dayOfWeek())}; }

QString weekdayName(const QDate& date) {
  static const std::array<QString, 7> names = {
      QStringLiteral("Poniedziałek"), QStringLiteral("Wtorek"), QStringLiteral("Środa"),    QStringLiteral("Czwartek"),
      QStringLiteral("Piątek"),       QStringLiteral("Sobota"), QStringLiteral("Niedziela")};
  return date.isValid() ? names[static_cast<size_t>(date.dayOfWeek() - 1)] : QString();
}

QString plannerColumn(const QDate& date) { return date.isValid() ? plannerColumn(date.dayOfWeek() - 1) : QString(); }

QString plannerColumn(int dayIndex) {
  return dayIndex >= 0 && dayIndex < 7 ? QString::fromLatin1(kColumns[static_cast<size_t>(dayIndex)]) : QString();
}
