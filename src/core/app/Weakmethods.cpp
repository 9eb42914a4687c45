/*
 * Reads the clock from one optional moment, or from the system while none is set.
 */
#include "core/app/Weakmethods.h"

namespace {

std::optional<QDateTime>& fixedMoment() {
  static std::optional<QDateTime> moment;
  return moment;
}

}  // namespace

QDate currentDate() { return fixedMoment() ? fixedMoment()->date() : QDate::currentDate(); }

QTime currentTime() { return fixedMoment() ? fixedMoment()->time() : QTime::currentTime(); }

QDateTime currentUtcDateTime() {
  // A fixed 00:30 at UTC+2 gives 22:30 of the previous day.
  return fixedMoment() ? fixedMoment()->toUTC() : QDateTime::currentDateTimeUtc();
}

void setCurrentDateTime(std::optional<QDateTime> moment) { fixedMoment() = std::move(moment); }
