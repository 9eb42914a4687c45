#include "documents/parts/DecimalPlaces.h"

#include <algorithm>

namespace {
int decimalPlaces = 2;
}

int getDecimalPlaces() { return decimalPlaces; }
void setDecimalPlaces(int code) { decimalPlaces = code; }

namespace {

constexpr int kLargestCode = 4;

// The characters after the first separator of the text; 0 without one.
int decimalsAfter(const QString& text, QChar separator) {
  const qsizetype at = text.indexOf(separator);
  return at < 0 ? 0 : int(text.size() - at - 1);
}

}  // namespace

int precisionForTexts(const QString& text1, const QString& text2, const QString& text3, int code) {
  QChar separator;
  if (text1.contains(QLatin1Char(',')))
    separator = QLatin1Char(',');
  else if (text1.contains(QLatin1Char('.')))
    separator = QLatin1Char('.');
  else
    return code;
  int raised = code;
  for (const QString* text : {&text1, &text2, &text3}) raised = std::max(raised, decimalsAfter(*text, separator));
  // Decimals beyond the largest code would otherwise act as 2 in every rounding.
  return raised > code ? std::min(raised, std::max(code, kLargestCode)) : code;
}
