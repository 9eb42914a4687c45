#pragma once

#include <QDate>
#include <QString>

// Conversions of amounts, dates and texts into the forms that documents, the database,
// printouts, file names and exports need. Free functions without state. Numbers are
// written with the decimal separator ',' and read with ',' as the decimal separator.

// ---- Text cleaning. "Trimmed" means characters with codes below 33 removed at both ends.

QString trimText(const QString& text);
// The text followed by CR LF; unchanged when it is empty after trimming.
QString appendLineBreak(const QString& text);
// Appends the line, preceded by CR LF unless the multi-line text is empty; nothing when
// the trimmed line is empty.
void appendLine(QString& lines, const QString& line);
QString removeDashes(const QString& text);      // trimmed, every '-' removed
QString removeWhitespace(const QString& text);  // every blank, TAB, CR and LF removed
QString removeHashes(const QString& text);      // trimmed, every '#' removed
QString truncateText(const QString& text, int length);
QString reverseText(const QString& text);  // trimmed, characters in reverse order
int countCharacter(const QString& text, QChar character);
QString replaceSlashes(const QString& text);         // '/' -> '_'
QString replaceDashesWithDots(const QString& text);  // '-' -> '.'
// "a-b-c" -> "c-b-a"; a text with fewer than two dashes is returned unchanged.
QString reverseDateParts(const QString& text);
QString escapeApostrophes(const QString& text);  // every ' doubled
QString escapeBackslashes(const QString& text);  // every \ doubled
QString unescapeQuotes(const QString& text);     // \" -> "
// A string value of a report variable: double quotes become „ and ” alternately; the
// result is wrapped in plain double quotes unless the text holds a line feed.
QString quoteText(const QString& text);
QString boolToText(bool flag);  // "true" / "false"

// ---- Dates.

int getDay(const QDate& date);
int getMonth(const QDate& date);
int getYear(const QDate& date);
QString getDayText(const QDate& date);    // two digits
QString getMonthText(const QDate& date);  // two digits
QString getYearText(const QDate& date);
bool isCurrentMonth(const QDate& date);  // month and year of today
bool isCurrentYear(const QDate& date);
QString formatDateDots(const QDate& date);         // dd.mm.yyyy
QString formatDateDashes(const QDate& date);       // dd-mm-yyyy
QString formatDateIso(const QDate& date);          // yyyy-mm-dd
QString formatDateUnderscores(const QDate& date);  // dd_mm_yyyy
QString formatDateSlashes(const QDate& date);      // dd/mm/yyyy with literal slashes
// "yyyy-mm-dd" -> "dd.mm.yyyy"; a text without '-' is returned unchanged.
QString reformatIsoDate(const QString& text);
// The Polish month name: form 1 the genitive ("Stycznia"), any other form the nominative.
QString getMonthName(const QDate& date, int form);
QString getMonthName(int month, int form);

// ---- Numbers and amounts. A precision code selects the decimals: 0 to 4 as given, any
// other code 2.

// The number of decimals a precision code selects.
int decimalsOfPrecision(int precisionCode);

// The one rounding rule of all money in the program: the magnitude is taken as the decimal
// it stands for (its binary noise removed at nine decimals, fewer for amounts whose whole
// part leaves a double fewer than nine), that decimal is rounded half up to the code's
// decimals, once, and the sign restored (so halves go away from zero): 1.005 gives 1.01,
// 0.2449593 gives 0.24. Every double below 2^52 in magnitude is rounded in integer units;
// larger doubles are whole numbers already and come back unchanged.
double roundTo(double value, int precisionCode);

double safeDivide(double dividend, double divisor);  // the dividend itself when the divisor is 0
// roundTo of the value written with the code's decimals, ',' and no thousands separator.
// The money form of platform::formatFixed, which writes it: this one takes a precision
// code (not a count of decimals) and rounds by the money rule first.
QString formatFixed(double value, int precisionCode);
// formatFixed with '.' as the decimal separator (XML and audit-file output).
QString formatFixedWithDot(double value, int precisionCode);
// An amount text ('.' or ',' as decimal separator, blanks as thousands separators) read
// exactly to four decimals and written with the given decimals; zero when unreadable.
QString normalizeMoneyText(const QString& text, int decimals);
// The digits of a text; with allowNumber also a leading sign and the first decimal
// separator ('.' counts as ','). "0" when no digit is left.
QString keepDigits(const QString& text, bool allowNumber);
// dividend / divisor of two amount texts in the general format; "0" when the divisor is 0.
QString divideTexts(const QString& divisorText, const QString& dividendText);

// ---- VAT. A rate is a number text or one of the marks "zw.", "nd.", "np.".

double parseVatRate(const QString& rateText);    // 0 for the marks, an empty or unreadable text
QString formatVatRate(const QString& rateText);  // "23" -> "23%", marks unchanged
// The net amount of a gross one: the gross less its VAT as splitVat computes it (mode 1),
// rounded; 0 for the rate -100.
double netFromGross(double gross, double rate, int precisionCode);
double grossFromNet(double net, double rate, int precisionCode);
// These read the amount text with the number reader and throw std::invalid_argument when
// it is not a number (callers normalise the text first).
QString netTextFromGross(const QString& grossText, const QString& rateText, int precisionCode);
QString grossTextFromNet(const QString& netText, const QString& rateText, int precisionCode);
// Mode 1: the gross amount is given; VAT and net follow. Any other mode: the net amount is
// given; VAT and gross follow.
void splitVat(int mode, const QString& rateText, double& vat, double& net, double& gross, int precisionCode);

// ---- Identifiers, file names, numbering.

// The tax id without dashes, blanks and a two-letter country prefix.
QString normalizeNip(const QString& text);
// Layout 0: XXX-XXX-XX-XX; layout 1: XXX-XX-XX-XXX; any other layout only the first dash.
QString formatNip(const QString& text, int layout);
// The mild file-name rule: / \ : * ? " | < > and ' become '_', CR and LF blanks.
QString sanitizeFileName(const QString& text);
// The strict file-name rule: forbidden characters removed, '.' and blanks become '_'.
QString makeFileName(const QString& text);
// The document number of a numbering format: #N.. the counter padded to the run's width,
// #Y.. #M.. #D.. the date's year, month and day.
QString expandNumberFormat(int counter, const QDate& date, const QString& format);
