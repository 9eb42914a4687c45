#include "core/convert/Converter.h"
#include "platform/text/Formats.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace {

constexpr std::int64_t kTenThousand = 10000;

// An amount in ten-thousandths, the fixed-point form amounts are read into.
struct FixedAmount {
  bool negative = false;
  std::int64_t units = 0;  // magnitude in units of 10^-4
};

// Reads sign, digits and one ',' exactly, rounding to ten-thousandths (nearest, an exact
// half to even). Nothing for a text that is not such a number or is too large.
std::optional<FixedAmount> readPlainDecimal(const QString& text) {
  static const QRegularExpression pattern(QStringLiteral("^([+-]?)(\\d*)(?:,(\\d*))?$"));
  const QRegularExpressionMatch match = pattern.match(text);
  if (!match.hasMatch()) return std::nullopt;
  const QString whole = match.captured(2);
  const QString fraction = match.captured(3);
  if (whole.isEmpty() && fraction.isEmpty()) return std::nullopt;

  FixedAmount amount;
  amount.negative = match.captured(1) == QLatin1String("-");
  for (QChar digit : whole) {
    if (__builtin_mul_overflow(amount.units, 10, &amount.units) ||
        __builtin_add_overflow(amount.units, digit.digitValue(), &amount.units)) {
      return std::nullopt;
    }
  }
  if (__builtin_mul_overflow(amount.units, kTenThousand, &amount.units)) return std::nullopt;
  std::int64_t fractionUnits = 0;
  for (int i = 0; i < 4; ++i) {
    fractionUnits = fractionUnits * 10 + (i < fraction.size() ? fraction.at(i).digitValue() : 0);
  }
  // Digits beyond the fourth decide the rounding of the last unit.
  const QString rest = fraction.mid(4);
  if (!rest.isEmpty()) {
    const int first = rest.at(0).digitValue();
    const bool moreAfterFirst = rest.mid(1).contains(QRegularExpression(QStringLiteral("[1-9]")));
    if (first > 5 || (first == 5 && (moreAfterFirst || fractionUnits % 2 != 0))) ++fractionUnits;
  }
  if (__builtin_add_overflow(amount.units, fractionUnits, &amount.units)) return std::nullopt;
  return amount;
}

// Writes an amount of ten-thousandths with the given decimals; the last kept digit is
// rounded half up.
QString writeFixedAmount(FixedAmount amount, int decimals) {
  std::int64_t units = amount.units;
  int shown = std::min(decimals, 4);
  std::int64_t step = 1;
  for (int i = shown; i < 4; ++i) step *= 10;
  units = (units / step) + ((units % step) * 2 >= step ? 1 : 0);
  std::int64_t scale = kTenThousand / step;
  QString text = QString::number(units / scale);
  if (decimals > 0) {
    QString fraction = QStringLiteral("%1").arg(units % scale, shown, 10, QLatin1Char('0'));
    if (shown == 0) fraction.clear();
    fraction += QString(decimals - shown, QLatin1Char('0'));
    text += platform::formatSettings().decimalSeparator + fraction;
  }
  if (amount.negative && units != 0) text.prepend(QLatin1Char('-'));
  return text;
}

double readNumber(const QString& text) {
  const std::optional<double> value = platform::parseFloat(text);
  if (!value) {
    throw std::invalid_argument(QStringLiteral("'%1' nie jest poprawną liczbą").arg(text).toStdString());
  }
  return *value;
}

}  // namespace

double safeDivide(double dividend, double divisor) { return divisor == 0 ? dividend : dividend / divisor; }

QString formatFixed(double value, int precisionCode) {
  // All decimals of the rounded amount are written, so amounts of more than 15 digits
  // (10^13 zł with grosze) keep every digit.
  return platform::formatFixed(roundTo(value, precisionCode), decimalsOfPrecision(precisionCode));
}

QString formatFixedWithDot(double value, int precisionCode) {
  return formatFixed(value, precisionCode).replace(platform::formatSettings().decimalSeparator, QLatin1Char('.'));
}

QString normalizeMoneyText(const QString& text, int decimals) {
  decimals = std::max(decimals, 0);
  QString cleaned = text;
  cleaned.replace(QLatin1Char('.'), QLatin1Char(','));
  cleaned.removeIf([](QChar c) { return c == u' ' || c == QChar(0x00A0); });
  std::optional<FixedAmount> amount = readPlainDecimal(cleaned);
  if (!amount) {
    // Numbers with an exponent are read as floating point and rounded like money.
    if (const std::optional<double> value = platform::parseFloat(cleaned);
        value && std::abs(*value) < 9.2e14) {
      const double rounded = roundTo(*value, 4);
      amount = FixedAmount{rounded < 0, static_cast<std::int64_t>(std::llround(std::abs(rounded) * 10000.0))};
    }
  }
  return writeFixedAmount(amount.value_or(FixedAmount{}), decimals);
}

QString keepDigits(const QString& text, bool allowNumber) {
  QString source = trimText(text);
  if (allowNumber) source.replace(QLatin1Char('.'), QLatin1Char(','));
  QString result;
  bool hasDigit = false;
  bool hasSeparator = false;
  for (qsizetype i = 0; i < source.size(); ++i) {
    const QChar c = source.at(i);
    if (c >= u'0' && c <= u'9') {
      result += c;
      hasDigit = true;
    } else if (allowNumber && i == 0 && (c == u'-' || c == u'+')) {
      result += c;
    } else if (allowNumber && c == u',' && !hasSeparator) {
      result += c;
      hasSeparator = true;
    }
  }
  return hasDigit ? result : QStringLiteral("0");
}

QString divideTexts(const QString& divisorText, const QString& dividendText) {
  const double divisor = platform::parseFloat(normalizeMoneyText(divisorText, 4)).value_or(0.0);
  const double dividend = platform::parseFloat(normalizeMoneyText(dividendText, 4)).value_or(0.0);
  if (divisor == 0) return QStringLiteral("0");
  return platform::formatFloat(dividend / divisor);
}

double parseVatRate(const QString& rateText) {
  const QString rate = trimText(rateText);
  if (rate.isEmpty() || rate == QLatin1String("zw.") || rate == QLatin1String("nd.") || rate == QLatin1String("np.")) {
    return 0.0;
  }
  return platform::parseFloat(normalizeMoneyText(rate, 2)).value_or(0.0);
}

QString formatVatRate(const QString& rateText) {
  const QString start = rateText.left(2);
  if (start == QLatin1String("nd") || start == QLatin1String("zw") || start == QLatin1String("np")) return rateText;
  return rateText + QLatin1Char('%');
}

namespace {

// The VAT held in a gross amount, rounded; the net amount is the rest.
double vatOfGross(double gross, double rate, int precisionCode) {
  return rate == -100 ? 0.0 : roundTo(gross * rate / (rate + 100), precisionCode);
}

}  // namespace

double netFromGross(double gross, double rate, int precisionCode) {
  if (rate == -100) return 0.0;
  // The same split as splitVat, so that a net amount and the VAT totals never differ by a
  // grosz.
  return roundTo(gross - vatOfGross(gross, rate, precisionCode), precisionCode);
}

double grossFromNet(double net, double rate, int precisionCode) {
  return roundTo(net * (1 + rate * 0.01), precisionCode);
}

QString netTextFromGross(const QString& grossText, const QString& rateText, int precisionCode) {
  return formatFixed(netFromGross(readNumber(grossText), parseVatRate(rateText), precisionCode), precisionCode);
}

QString grossTextFromNet(const QString& netText, const QString& rateText, int precisionCode) {
  return formatFixed(grossFromNet(readNumber(netText), parseVatRate(rateText), precisionCode), precisionCode);
}

void splitVat(int mode, const QString& rateText, double& vat, double& net, double& gross, int precisionCode) {
  const double rate = parseVatRate(rateText);
  if (mode == 1) {
    vat = vatOfGross(gross, rate, precisionCode);
    net = gross - vat;
  } else {
    vat = roundTo(net * rate * 0.01, precisionCode);
    gross = net + vat;
  }
}
