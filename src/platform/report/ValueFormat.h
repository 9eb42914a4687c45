#pragma once

#include <QString>
#include <QVariant>

// How a value is written on paper. Numbers written for paper keep their groups of digits
// together: the thousands separator is a no-break space, so a line is never broken inside
// an amount ("1 234,56" stays one word).
namespace platform {

enum class ValueFormat {
  None,      // as it is (texts), shortest form with a decimal comma (numbers), yyyy-MM-dd (dates)
  Money,     // 2 decimals (or the given count), thousands separated: "1 234,50"
  Quantity,  // shortest form up to 4 decimals (or the given count), thousands separated: "1 250,5"
  Number,    // shortest form with a decimal comma: "1250,5"
  Percent,   // shortest form up to 2 decimals (or the given count) and "%": "23%", "8,5%"
  Date,      // dd.MM.yyyy
};

// The language of a template's number and date formats.
enum class FormatLanguage {
  Polish,   // 1 234,56 (groups joined by a no-break space), 1250,5, 18.12.2017
  English,  // 1,234.56, 1250.5, 18/12/2017
};

// The no-break space that joins the digit groups of numbers on paper.
inline constexpr char16_t kNoBreakSpace = u'\u00a0';

// Reads a format name of a template ("money", "quantity", "number", "percent", "date");
// false for an unknown name.
bool parseValueFormat(const QString& name, ValueFormat& format);
// True for the formats that write numbers.
bool isNumericFormat(ValueFormat format);

// A number with a fixed count of decimals and its digit groups marked ("1 234,50";
// English "1,234.50").
QString formatGrouped(double value, int decimals, FormatLanguage language = FormatLanguage::Polish);
// A number with a fixed count of decimals, without digit groups.
QString formatPlain(double value, int decimals, FormatLanguage language = FormatLanguage::Polish);
// A number in its shortest form ("1250,5"; English "1250.5").
QString formatShortest(double value, FormatLanguage language = FormatLanguage::Polish);
// The value in the format; decimals < 0 takes the format's default. A text that is not a
// number (for the number formats) or not a date (for dates) is written as it is; a
// missing value gives an empty text.
QString formatValue(const QVariant& value, ValueFormat format, int decimals = -1,
                    FormatLanguage language = FormatLanguage::Polish);

}  // namespace platform
