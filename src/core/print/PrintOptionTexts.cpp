#include "core/print/PrintOptionTexts.h"

#include "platform/text/Formats.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace printtexts {

std::optional<double> paperMargin(const QString& text) {
  static const QRegularExpression pattern(QStringLiteral("^[0-9]{1,2}(,[0-9]{1,2})?\\z"));
  if (!pattern.match(text.trimmed()).hasMatch()) return std::nullopt;
  return platform::parseFloat(text.trimmed());
}

double steppedPaperMargin(double margin, double step) {
  // Steps of 0,1 keep to the hundredths the edit shows, whatever the binary sum is.
  const double next = std::round((margin + step) * 100.0) / 100.0;
  // The edit takes two digits before the comma.
  return std::clamp(next, 0.0, 99.99);
}

QString paperMarginText(double margin) { return platform::formatFixed(margin, 2); }

QString paperMarginPattern() { return QStringLiteral("^[0-9]{0,2}(,[0-9]{0,2})?$"); }

std::optional<int> fontSize(const QString& text) {
  const std::optional<int> size = platform::parseInt(text);
  if (!size || *size < kSmallestFontSize || *size > kLargestFontSize) return std::nullopt;
  return size;
}

}  // namespace printtexts
