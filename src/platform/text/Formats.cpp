/*
 * Writes and reads dates, times and numbers by one set of formats that the whole process shares.
 * Callers get that set by reference, so a change to it shows in the next call. The number writers
 * build a plain text with '.' as the decimal point and put the configured separator in last;
 * parseFloat goes the other way. The readers return nothing for a text they refuse.
 */
#include "platform/text/Formats.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdio>

namespace platform {
namespace {

const char* const kMonthGenitive[12] = {"stycznia", "lutego",    "marca",    "kwietnia",
                                        "maja",     "czerwca",   "lipca",    "sierpnia",
                                        "września", "października", "listopada", "grudnia"};
const char* const kMonthShort[12] = {"sty", "lut", "mar", "kwi", "maj", "cze",
                                     "lip", "sie", "wrz", "paź", "lis", "gru"};

// Length of the run of the same character starting at position i.
qsizetype runLength(const QString& text, qsizetype i) {
  qsizetype n = 1;
  while (i + n < text.size() && text.at(i + n) == text.at(i)) ++n;
  return n;
}

QString twoDigits(int value) { return QString::number(value).rightJustified(2, QLatin1Char('0')); }

}  // namespace

FormatSettings& formatSettings() {
  static FormatSettings settings;
  return settings;
}

// Walks the format one run of equal characters at a time, the run's length choosing the field's
// form: "d MMMM yyyy" turns 2017-12-18 into "18 grudnia 2017". There is no quoting, so a d, M or y
// meant as plain text is still read as a field. An invalid date gives an empty string.
QString formatDate(const QDate& date, const QString& format) {
  if (!date.isValid()) return {};
  QString out;
  for (qsizetype i = 0; i < format.size();) {
    const QChar ch = format.at(i);
    const qsizetype n = runLength(format, i);
    if (ch == QLatin1Char('d')) {
      out += n >= 2 ? twoDigits(date.day()) : QString::number(date.day());
    } else if (ch == QLatin1Char('M')) {
      if (n >= 4)
        out += QString::fromUtf8(kMonthGenitive[date.month() - 1]);
      else if (n == 3)
        out += QString::fromUtf8(kMonthShort[date.month() - 1]);
      else
        out += n == 2 ? twoDigits(date.month()) : QString::number(date.month());
    } else if (ch == QLatin1Char('y')) {
      out += n >= 3 ? QString::number(date.year()).rightJustified(4, QLatin1Char('0'))
                    : twoDigits(date.year() % 100);
    } else if (ch == QLatin1Char('/')) {
      out += QString(n, formatSettings().dateSeparator);
    } else {
      out += QString(n, ch);
    }
    i += n;
  }
  return out;
}

QString formatShortDate(const QDate& date) { return formatDate(date, formatSettings().shortDateFormat); }

QString formatLongDate(const QDate& date) { return formatDate(date, formatSettings().longDateFormat); }

std::optional<QDate> parseShortDate(const QString& text) {
  // The short date format orders year, month and day; read the three numbers in that order.
  const QString sep = QRegularExpression::escape(QString(formatSettings().dateSeparator));
  static thread_local QRegularExpression re;
  // Set on each call because the separator may have changed; escaping it keeps one such as '.'
  // from matching any character. Each thread has its own object, so calls in different threads do
  // not alter each other's pattern.
  re.setPattern(QStringLiteral("^\\s*(\\d{1,4})%1(\\d{1,2})%1(\\d{1,2})\\s*$").arg(sep));
  const auto m = re.match(text);
  if (!m.hasMatch()) return std::nullopt;
  const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
  // The pattern lets 2017-02-30 through; the calendar check refuses it.
  if (!date.isValid()) return std::nullopt;
  return date;
}

QString formatLongTime(const QTime& time) { return time.toString(QStringLiteral("HH:mm:ss")); }

QString formatFloat(double value) {
  if (std::isnan(value)) return QStringLiteral("NAN");
  if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  // Zero has no logarithm, so it must leave before the exponent is taken.
  if (value == 0) return QStringLiteral("0");
  const double magnitude = std::fabs(value);
  const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
  QString text;
  if (exponent >= 15 || exponent < -5) {
    // Scientific form: mantissa without trailing zeros, "E" and the exponent.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14E", value);
    QString s = QString::fromLatin1(buf);
    const qsizetype e = s.indexOf(QLatin1Char('E'));
    QString mantissa = s.left(e);
    const int exp = s.mid(e + 1).toInt();
    if (mantissa.contains(QLatin1Char('.'))) {
      while (mantissa.endsWith(QLatin1Char('0'))) mantissa.chop(1);
      if (mantissa.endsWith(QLatin1Char('.'))) mantissa.chop(1);
    }
    text = mantissa + QStringLiteral("E") + (exp < 0 ? QStringLiteral("-") : QString()) +
           QString::number(std::abs(exp));
  } else {
    text = QString::number(value, 'g', 15);
    // 'g' turns to exponent form below 0.0001, so 0.00001234 (exponent -5) is written again with
    // 15 + 5 - 1 = 19 decimals, which keeps 15 significant digits.
    if (text.contains(QLatin1Char('e'))) text = QString::number(value, 'f', 15 - exponent - 1);
    // Zeros are trimmed only after a point, so 100 keeps its own.
    if (text.contains(QLatin1Char('.'))) {
      while (text.endsWith(QLatin1Char('0'))) text.chop(1);
      if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    }
  }
  text.replace(QLatin1Char('.'), formatSettings().decimalSeparator);
  return text;
}

QString formatFixed(double value, int decimals, bool thousands) {
  QString text = QString::number(value, 'f', std::max(decimals, 0));
  if (text.startsWith(QLatin1Char('-')) && text.count(QRegularExpression(QStringLiteral("[1-9]"))) == 0)
    text.remove(0, 1);  // no "-0,00"
  // The sign is set aside so that grouping does not count it: "-123" would otherwise become "-
  // 123".
  const bool negative = text.startsWith(QLatin1Char('-'));
  if (negative) text.remove(0, 1);
  qsizetype point = text.indexOf(QLatin1Char('.'));
  if (point < 0) point = text.size();
  QString whole = text.left(point);
  const QString fraction = text.mid(point + 1);
  if (thousands) {
    // Works from the right, so an insertion does not move the places still to come: 1234567 gets
    // separators at 4, then at 1, giving "1 234 567".
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3) whole.insert(i, formatSettings().thousandsSeparator);
  }
  QString out = negative ? QStringLiteral("-") + whole : whole;
  if (decimals > 0) out += formatSettings().decimalSeparator + fraction;
  return out;
}

QString formatCurrency(double value) {
  return formatFixed(value, formatSettings().currencyDecimals, true) + QLatin1Char(' ') +
         formatSettings().currencyText;
}

std::optional<double> parseFloat(const QString& text) {
  QString t = text.trimmed();
  // A '.' is refused before the separator is turned into one, since afterwards the two could not
  // be told apart.
  if (t.isEmpty() || t.contains(QLatin1Char('.'))) return std::nullopt;
  t.replace(formatSettings().decimalSeparator, QLatin1Char('.'));
  static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
  if (!re.match(t).hasMatch()) return std::nullopt;
  bool ok = false;
  const double value = t.toDouble(&ok);
  // 1E999 fits the pattern but overflows a double, and is refused here.
  if (!ok) return std::nullopt;
  return value;
}

std::optional<int> parseInt(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok, 10);
  if (!ok) return std::nullopt;
  return value;
}

}  // namespace platform
