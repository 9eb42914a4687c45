#pragma once

#include "records/planner/PlannerWeek.h"

#include <QString>

#include <array>
#include <optional>

// The planner's notes in table NOTES of the business database: one row per week under its
// Sunday (DATA), one text per day (PN ... ND). Rows keyed by another day are never read.
namespace PlannerNotes {

using WeekNotes = std::array<QString, 7>;  // Monday first

// The week's seven notes; a week without a row gets an empty one at once (committed).
// None when the row could not be read or made (logged).
std::optional<WeekNotes> openWeek(const PlannerWeek& week);
// Stores the week's seven notes and commits; false when it could not (logged; the caller
// keeps the texts).
bool saveWeek(const PlannerWeek& week, const WeekNotes& notes);
// The note of the day from its week's row; empty when there is none or it cannot be read.
QString noteOf(const QDate& date);

}  // namespace PlannerNotes
