/*
 * Turns QDate values into texts and compares them with today. The day-first formats share one
 * helper and differ only in the separator, while the ISO form is built on its own because its
 * order and year padding differ. No state is kept; the current-month and current-year tests read
 * the clock through currentDate() on each call.
 */
#include "core/app/Weakmethods.h"
#include "core/convert/Converter.h"

namespace {

// Two is a minimum width: 7 gives "07", 12 stays "12".
QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

// The year is written without padding, unlike in formatDateIso.
QString dayMonthYear(const QDate& date, QChar separator) {
  return twoDigits(date.day()) + separator + twoDigits(date.month()) + separator + QString::number(date.year());
}

}  // namespace

int getDay(const QDate& date) { return date.day(); }
int getMonth(const QDate& date) { return date.month(); }
int getYear(const QDate& date) { return date.year(); }

QString getDayText(const QDate& date) { return twoDigits(date.day()); }
QString getMonthText(const QDate& date) { return twoDigits(date.month()); }
QString getYearText(const QDate& date) { return QString::number(date.year()); }

bool isCurrentMonth(const QDate& date) {
  // Read once, so month and year are compared with the same day even around midnight.
  const QDate today = currentDate();
  return date.month() == today.month() && date.year() == today.year();
}

bool isCurrentYear(const QDate& date) { return date.year() == currentDate().year(); }

QString formatDateDots(const QDate& date) { return dayMonthYear(date, QLatin1Char('.')); }
QString formatDateDashes(const QDate& date) { return dayMonthYear(date, QLatin1Char('-')); }
QString formatDateUnderscores(const QDate& date) { return dayMonthYear(date, QLatin1Char('_')); }
QString formatDateSlashes(const QDate& date) { return dayMonthYear(date, QLatin1Char('/')); }

QString formatDateIso(const QDate& date) {
  // The first arg fills %1; the second call then fills %2 and %3 together, giving for example
  // "2024-03-07".
  return QStringLiteral("%1-%2-%3").arg(date.year(), 4, 10, QLatin1Char('0')).arg(twoDigits(date.month()), twoDigits(date.day()));
}

QString reformatIsoDate(const QString& text) {
  if (!text.contains(QLatin1Char('-'))) return text;
  // Cuts by fixed position, so "2024-03-07 12:30" gives "07.03.2024" and the time is dropped.
  return text.mid(8, 2) + QLatin1Char('.') + text.mid(5, 2) + QLatin1Char('.') + text.mid(0, 4);
}

QString getMonthName(int month, int form) {
  static const char16_t* const kNominative[] = {u"Styczeń", u"Luty",     u"Marzec",   u"Kwiecień",
                                                u"Maj",     u"Czerwiec", u"Lipiec",   u"Sierpień",
                                                u"Wrzesień", u"Październik", u"Listopad", u"Grudzień"};
  static const char16_t* const kGenitive[] = {u"Stycznia", u"Lutego",   u"Marca",   u"Kwietnia",
                                              u"Maja",     u"Czerwca",  u"Lipca",   u"Sierpnia",
                                              u"Września", u"Października", u"Listopada", u"Grudnia"};
  // Keeps the index month - 1 inside both tables; month 0, which QDate reports for an invalid
  // date, therefore gives an empty text.
  if (month < 1 || month > 12) return QString();
  return QString::fromUtf16(form == 1 ? kGenitive[month - 1] : kNominative[month - 1]);
}

QString getMonthName(const QDate& date, int form) { return getMonthName(date.month(), form); }
