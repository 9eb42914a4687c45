/*
 * Turns a preset number and a day into an inclusive pair of dates and puts such pairs into date
 * pickers. The helpers each widen one day to the period around it, so the "last" presets first
 * step back into the earlier period and then widen from there.
 */
#include "core/app/Weakmethods.h"
#include "core/utils/Vclmethods.h"

#include <QDateEdit>

namespace {

// Integer division maps the month to its quarter: for August, (8 - 1) / 3 * 3 + 1 = 7, so the
// quarter starts on 1 July.
QDate firstOfQuarter(const QDate& day) { return QDate(day.year(), (day.month() - 1) / 3 * 3 + 1, 1); }

std::pair<QDate, QDate> monthOf(const QDate& day) {
  const QDate first(day.year(), day.month(), 1);
  // One day before the next month's first day, which gets month lengths, leap years and December
  // right without a table.
  return {first, first.addMonths(1).addDays(-1)};
}

std::pair<QDate, QDate> quarterOf(const QDate& day) {
  const QDate first = firstOfQuarter(day);
  return {first, first.addMonths(3).addDays(-1)};
}

std::pair<QDate, QDate> weekOf(const QDate& day) {
  // A Wednesday is day 3, so 1 - 3 steps back two days to Monday; a Sunday steps back six.
  const QDate monday = day.addDays(1 - day.dayOfWeek());  // Qt counts Monday as 1
  return {monday, monday.addDays(6)};
}

std::pair<QDate, QDate> yearOf(int year) { return {QDate(year, 1, 1), QDate(year, 12, 31)}; }

}  // namespace

std::optional<std::pair<QDate, QDate>> dateRangeOfPreset(int preset, const QDate& today) {
  switch (preset) {
    case 1: return std::pair{today, today};
    case 2: return weekOf(today);
    case 3: return monthOf(today);
    case 4: return quarterOf(today);
    case 5: return yearOf(today.year());
    case 6: return weekOf(today.addDays(-7));
    case 7: return monthOf(QDate(today.year(), today.month(), 1).addMonths(-1));
    case 8: return quarterOf(firstOfQuarter(today).addMonths(-3));
    case 9: return yearOf(today.year() - 1);
    case 10: return std::pair{QDate(2000, 1, 1), today.addDays(365)};
    default: return std::nullopt;
  }
}

void setDateRange(int preset, QDateEdit* from, QDateEdit* to) {
  const auto range = dateRangeOfPreset(preset, currentDate());
  if (!range || from == nullptr || to == nullptr) return;
  from->setDate(range->first);
  to->setDate(range->second);
}

void limitDateFrom(QDateEdit* from, QDateEdit* to) {
  if (from == nullptr || to == nullptr) return;
  if (from->date() > to->date()) from->setDate(to->date().addDays(-1));
}
