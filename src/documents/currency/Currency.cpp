/*
 * Holds a document's exchange rate and turns amounts into złoty with it. The rate counts for
 * multiplier_ units, so getUnitRate and toZloty divide by the multiplier, while getRateText prints
 * the rate and the multiplier as they were quoted.
 */
#include "documents/currency/Currency.h"

#include "core/convert/Converter.h"
#include "platform/text/Formats.h"

currency::currency(const QString& code, int multiplier, double rate, const QString& date)
    : code_(code), multiplier_(multiplier), rate_(rate), date_(date) {}

void currency::assign(const currency& other) {
  tableNumber_ = other.tableNumber_;
  code_ = other.getCode(false);
  multiplier_ = other.multiplier_;
  rate_ = other.rate_;
  date_ = other.date_;
}

QString currency::getCode(bool plnAsZl) const {
  if (plnAsZl && code_ == QLatin1String("PLN")) return QStringLiteral("zł");
  return code_;
}

void currency::setTableNumber(const QString& tableNumber) {
  // Only the first character is tested: "245/A" is kept whole, while "A/245" or a text with a
  // leading space is stored as empty.
  const bool startsWithDigit = !tableNumber.isEmpty() && tableNumber.at(0) >= u'0' && tableNumber.at(0) <= u'9';
  tableNumber_ = startsWithDigit ? tableNumber : QString();
}

void currency::setRate(double rate) { rate_ = rate > 0 ? rate : 1.0; }

// A multiplier of 0 or less skips the division, so it cannot divide by zero.
double currency::getUnitRate() const { return multiplier_ > 1 ? rate_ / multiplier_ : rate_; }

// Multiplying first keeps the quotient exact where the rate's own division would not be.
double currency::toZloty(double amount) const {
  return multiplier_ > 1 ? amount * rate_ / multiplier_ : amount * rate_;
}

QString currency::getRateText() const {
  QString text = platform::formatFloat(rate_) + QStringLiteral(" zł / ") + QString::number(multiplier_) +
                 QLatin1Char(' ') + getCode(false);
  if (printTableNumber_ && !tableNumber_.isEmpty()) {
    text += QStringLiteral("    tabela ") + tableNumber_;
    // The stored date has its parts reversed and its dashes turned into dots: 2017-12-18 prints as
    // 18.12.2017.
    if (!date_.isEmpty()) text += QStringLiteral("   ") + replaceDashesWithDots(reverseDateParts(date_));
  }
  return text;
}
