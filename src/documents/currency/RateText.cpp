/*
 * Cleans a typed rate and falls back to "1" when the text cannot be read as a number.
 */
#include "documents/currency/RateText.h"

#include "core/convert/Converter.h"
#include "platform/text/Formats.h"

QString checkedRateText(const QString& typed, const QString& code) {
  const QString text = keepDigits(typed, true);
  const double rate = platform::parseFloat(text).value_or(0.0);
  if (rate <= 0.0 || (code == QLatin1String("PLN") && rate != 1.0)) return QStringLiteral("1");
  return text;
}
