/*
 * Takes the decimals and the grouping from a display format and hands them with the number to
 * formatFixed.
 */
#include "platform/firebird/DisplayFormat.h"

#include "platform/text/Formats.h"

namespace platform {

QString formatWithDisplayFormat(double value, const QString& format) {
  const qsizetype point = format.indexOf(QLatin1Char('.'));
  int decimals = 0;
  // Counting stops at the first other character: "#,##0.00 %" gives two decimals.
  if (point >= 0)
    for (qsizetype i = point + 1; i < format.size() && (format[i] == QLatin1Char('0') || format[i] == QLatin1Char('#')); ++i)
      ++decimals;
  const bool thousands = format.left(point < 0 ? format.size() : point).contains(QLatin1Char(','));
  return formatFixed(value, decimals, thousands);
}

}  // namespace platform
