/*
 * Builds the amount as one quoted report string: sign word, whole units in words, currency,
 * hundredths over 100. The overload for a double only formats it to two decimals and passes the
 * text on. The other parses the text to reject non-numbers and find the sign, then cuts the digits
 * from the text itself.
 */
#include "documents/words/AmountInWords.h"

#include "core/convert/Converter.h"
#include "documents/words/NumberWords.h"
#include "platform/text/Formats.h"

#include <QStringList>

#include <iterator>
#include <stdexcept>

namespace {

constexpr int LanguageFrench = 4;
constexpr int MaxWholeDigits = 12;

// A whole part of nothing is still written as a word: "zero zł 45/100".
QString zeroWord(int language) {
  // Indexed by the same language codes as numberInWords, which returns an empty text for zero and
  // so cannot supply this word.
  static const char16_t* const words[] = {u"zero", u"zero", u"null", u"nula", u"zéro", u"nula"};
  return language >= 0 && language < static_cast<int>(std::size(words)) ? QString::fromUtf16(words[language])
                                                                         : QString::fromUtf16(words[0]);
}

}  // namespace

QString amountInWords(double amount, const QString& currency, int language) {
  return amountTextInWords(formatFixed(amount, 2), currency, language);
}

QString amountTextInWords(const QString& amountText, const QString& currency, int language) {
  const std::optional<double> value = platform::parseFloat(amountText);
  if (!value)
    throw std::invalid_argument(QStringLiteral("'%1' nie jest poprawną kwotą").arg(amountText).toStdString());

  QStringList pieces;
  QString digits = amountText.trimmed();
  if (*value < 0) pieces.append(language == LanguageFrench ? QStringLiteral("moins") : QStringLiteral("minus"));
  // A "-0,00" has no sign word, but its dash is no digit either.
  digits.remove(QLatin1Char('-'));
  digits.remove(QLatin1Char('+'));

  const qsizetype separator = digits.indexOf(platform::formatSettings().decimalSeparator);
  const QString whole = separator < 0 ? QString() : digits.left(separator);
  const QString fraction = separator < 0 ? QString() : digits.mid(separator + 1);
  // Twelve digits fill the four groups of three that numberInWords reads, so a longer whole part
  // must not reach it.
  if (whole.isEmpty() || whole.size() > MaxWholeDigits) {
    return pieces.isEmpty() ? QString() : pieces.first() + QLatin1Char(' ');
  }

  const qlonglong wholeValue = whole.toLongLong();
  // "-5,00" with "PLN" in Polish collects "minus", "pięć", "zł" and "00/100", joined to "minus
  // pięć zł 00/100".
  pieces.append(wholeValue == 0 ? zeroWord(language) : numberInWords(wholeValue, language));
  pieces.append(currency == QLatin1String("PLN") ? QStringLiteral("zł") : currency);
  if (!fraction.isEmpty()) pieces.append(fraction + QStringLiteral("/100"));
  // An empty currency would otherwise leave two blanks in a row.
  pieces.removeAll(QString());
  return quoteText(pieces.join(QLatin1Char(' ')));
}
