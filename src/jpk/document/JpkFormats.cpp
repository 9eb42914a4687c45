/*
 * Turns amounts, quantities, dates and flags into the text of a JPK element.
 */
#include "jpk/document/JpkFormats.h"

#include "core/convert/Converter.h"

#include <QDateTime>

namespace jpk {

QString amount(double value) { return formatFixedWithDot(value, 2); }

QString quantity(double value) {
  QString text = QString::number(value, 'f', 6);
  // A tiny negative rounds to "-0.000000": 7 zeros plus sign and point make its 9 characters, so
  // the sign goes.
  if (text.startsWith(QLatin1Char('-')) && text.count(QLatin1Char('0')) + 2 == text.size()) text.remove(0, 1);
  return text;
}

QString date(const QDate& date) { return formatDateIso(date); }

QString stamp(const QDateTime& moment) {
  return moment.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

QString flag(bool value) { return boolToText(value); }

}  // namespace jpk
