#include "records/purchasers/Purchaser.h"

#include "core/convert/Converter.h"
#include "platform/text/Formats.h"

QString Purchaser::normalizeDiscountText(const QString& text) {
  QString kept = keepDigits(text, true);
  // "5," is a discount of 5 still being typed: the lone comma goes, the number stays.
  if (kept.endsWith(QLatin1Char(','))) kept.chop(1);
  const std::optional<double> value = platform::parseFloat(kept);
  if (!value || *value >= 100.0) return QStringLiteral("0");
  return kept;
}

double Purchaser::discountOfText(const QString& text) { return platform::parseFloat(text.trimmed()).value_or(0.0); }
