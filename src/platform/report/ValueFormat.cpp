/*
 * Turns a value into printed text. formatValue() picks the path by format, reads a number or date
 * out of the value, and falls back to displayText() when there is none. Numbers are first written
 * with the separators from formatSettings(), and inLanguage() swaps the marks as the last step.
 * Trimming and grouping therefore work on the program's own format, whatever the language.
 */
#include "platform/report/ValueFormat.h"

#include "platform/report/Expression.h"
#include "platform/text/Formats.h"

#include <QDate>
#include <QDateTime>

#include <cmath>
#include <optional>

namespace platform {

namespace {

// The number a value holds, also a number written as text ("1 234,5").
std::optional<double> numberOf(const QVariant& value) {
  if (isNumber(value)) return value.toDouble();
  if (value.typeId() != QMetaType::QString) return std::nullopt;
  // Both kinds of space are dropped because either may separate the groups: "1 234,5" reaches
  // parseFloat as "1234,5".
  QString text = value.toString().trimmed();
  text.remove(u' ').remove(QChar(kNoBreakSpace));
  return parseFloat(text);
}

// A number written the Polish way (the program's own format) in the language's marks.
QString inLanguage(QString text, FormatLanguage language) {
  if (language == FormatLanguage::Polish) return text;
  const QChar point = formatSettings().decimalSeparator;
  const QChar separator = formatSettings().thousandsSeparator;
  // One pass over the characters keeps the two swaps apart: "1 234,50" becomes "1,234.50".
  // Replacing one mark after the other could turn a freshly written comma into a point.
  for (QChar& c : text) {
    if (c == point) c = u'.';
    else if (c == separator || c == QChar(kNoBreakSpace)) c = u',';
  }
  return text;
}

// The shortest form of the value rounded to at most the given decimals, grouped.
QString shortestGrouped(double value, int maxDecimals, FormatLanguage language) {
  // With two decimals, 8.456 becomes 845.6, rounds to 846 and gives 8.46.
  const double factor = std::pow(10.0, maxDecimals);
  const double rounded = std::round(value * factor) / factor;
  QString text = formatGrouped(rounded, maxDecimals);
  const QChar point = formatSettings().decimalSeparator;
  // Zeros are cut only behind a decimal mark, so 100 with no decimals stays "100". With four
  // decimals, "1 250,5000" shrinks to "1 250,5", and "3,0000" loses its mark as well and ends as
  // "3".
  if (text.contains(point)) {
    while (text.endsWith(u'0')) text.chop(1);
    if (text.endsWith(point)) text.chop(1);
  }
  return inLanguage(text, language);
}

}  // namespace

// The match is exact, including case, and format is left untouched when the name is unknown.
bool parseValueFormat(const QString& name, ValueFormat& format) {
  static const std::pair<const char16_t*, ValueFormat> names[] = {
      {u"money", ValueFormat::Money},   {u"quantity", ValueFormat::Quantity}, {u"number", ValueFormat::Number},
      {u"percent", ValueFormat::Percent}, {u"date", ValueFormat::Date},       {u"none", ValueFormat::None},
  };
  for (const auto& [text, value] : names) {
    if (name == QStringView(text)) {
      format = value;
      return true;
    }
  }
  return false;
}

bool isNumericFormat(ValueFormat format) {
  return format == ValueFormat::Money || format == ValueFormat::Quantity || format == ValueFormat::Number ||
         format == ValueFormat::Percent;
}

QString formatGrouped(double value, int decimals, FormatLanguage language) {
  QString text = formatFixed(value, decimals, true);
  const QChar separator = formatSettings().thousandsSeparator;
  // Only a plain space is exchanged; another separator stays as set. inLanguage() knows the
  // no-break space too, so the English form still gets its commas.
  if (separator == u' ') text.replace(separator, QChar(kNoBreakSpace));
  return inLanguage(text, language);
}

QString formatPlain(double value, int decimals, FormatLanguage language) {
  return inLanguage(formatFixed(value, decimals, false), language);
}

QString formatShortest(double value, FormatLanguage language) { return inLanguage(formatFloat(value), language); }

QString formatValue(const QVariant& value, ValueFormat format, int decimals, FormatLanguage language) {
  if (!value.isValid() || value.isNull()) return QString();
  if (format == ValueFormat::None) return displayText(value, language);
  if (format == ValueFormat::Date) {
    QDate date;
    if (value.typeId() == QMetaType::QDate) date = value.toDate();
    else if (value.typeId() == QMetaType::QDateTime) date = value.toDateTime().date();
    else if (value.typeId() == QMetaType::QString) date = parseShortDate(value.toString()).value_or(QDate());
    // A text that does not parse, or a value of another type, leaves the date invalid and is shown
    // as it is.
    if (!date.isValid()) return displayText(value, language);
    // Written digit by digit: the platform's date format reads '/' as its date separator.
    return language == FormatLanguage::English ? date.toString(QStringLiteral("dd/MM/yyyy"))
                                               : formatDate(date, QStringLiteral("dd.MM.yyyy"));
  }
  const auto number = numberOf(value);
  // Returning here also means that a text which is no number gets no percent sign.
  if (!number) return displayText(value, language);
  switch (format) {
    case ValueFormat::Money:
      // Zero is a real count of decimals; only a negative one selects the default.
      return formatGrouped(*number, decimals >= 0 ? decimals : 2, language);
    case ValueFormat::Quantity:
      return shortestGrouped(*number, decimals >= 0 ? decimals : 4, language);
    case ValueFormat::Percent:
      // The value is taken as a percentage already: 8.5 gives "8,5%", with no scaling by 100.
      return shortestGrouped(*number, decimals >= 0 ? decimals : 2, language) + u'%';
    // Number ends here and ignores the decimals argument.
    default:
      return formatShortest(*number, language);
  }
}

}  // namespace platform
