#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

// The process's number and date formats. Every conversion between numbers or dates
// and texts goes through this module instead of a global locale, so the program writes
// "2017-12-18" and "1 234,56" whatever the system's locale is.
namespace platform {

struct FormatSettings {
  QString currencyText = QStringLiteral("zł");
  int currencyDecimals = 2;
  QString shortDateFormat = QStringLiteral("yyyy-MM-dd");
  QString longDateFormat = QStringLiteral("d MMMM yyyy");
  QChar dateSeparator = QLatin1Char('-');
  QChar thousandsSeparator = QLatin1Char(' ');
  QChar decimalSeparator = QLatin1Char(',');
};

// The one set of formats of the process; the application object sets it at start-up.
FormatSettings& formatSettings();

// Dates. A format uses d, dd, M, MM, MMM, MMMM, yy and yyyy; any other character is
// copied, and '/' stands for the date separator. Month names are Polish: MMMM gives the
// genitive form used after a day ("18 grudnia 2017"), MMM the three-letter form.
QString formatDate(const QDate& date, const QString& format);
QString formatShortDate(const QDate& date);
QString formatLongDate(const QDate& date);
// Reads a date in the short date format; day and month may have one or two digits.
// Returns nothing for a text that is not a valid date.
std::optional<QDate> parseShortDate(const QString& text);

// The time of day as "HH:mm:ss".
QString formatLongTime(const QTime& time);

// A number in its shortest exact form with at most 15 significant digits, the decimal
// separator and no thousands separator ("1,5", "100", "1E20").
QString formatFloat(double value);
// A number with a fixed count of decimals, optionally with thousands separators. The
// value is written as it is (the nearest decimal of the binary value); money amounts are
// written through the converter's ::formatFixed, which rounds them by the money rule first.
QString formatFixed(double value, int decimals, bool thousands = false);
// An amount with thousands separators, the currency decimals and the currency text.
QString formatCurrency(double value);
// Reads a number written with the decimal separator (an optional sign and exponent);
// thousands separators and a '.' are not accepted.
std::optional<double> parseFloat(const QString& text);
// Reads a whole decimal number with an optional sign; surrounding blanks are allowed.
std::optional<int> parseInt(const QString& text);

}  // namespace platform
