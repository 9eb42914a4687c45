/*
 * Splits a numbering format into the parts of the pattern builder, joins such parts into a format
 * again, and tests whether a format has the fields a scheme needs. The functions share no state.
 * Splitting keeps only what the pattern can hold, so "#N-#MM-#YYYY" split and rebuilt becomes
 * "#N/#MM/#YYYY".
 */
#include "records/numbering/NumberFormat.h"

#include "core/convert/Converter.h"

#include <QStringList>

namespace {

// The run of the letter that follows the first "#" + letter, cut to the longest length.
QString runAfter(const QString& format, QChar letter, int longest) {
  const qsizetype at = format.indexOf(QLatin1Char('#') + letter);
  if (at < 0) return {};
  qsizetype end = at + 1;
  while (end < format.size() && format.at(end) == letter) ++end;
  return format.mid(at + 1, end - at - 1).left(longest);
}

bool isRunOf(const QString& run, QChar letter, std::initializer_list<int> lengths) {
  for (int length : lengths) {
    if (run == QString(length, letter)) return true;
  }
  return false;
}

}  // namespace

NumberFormatParts parseNumberFormat(const QString& format) {
  NumberFormatParts parts;
  const QString number = runAfter(format, QLatin1Char('N'), 4);
  if (!number.isEmpty()) parts.number = number;
  // The whole length as limit leaves a long run uncut: "#MMMMM" then fails the length test and
  // drops the month, where a cut to four would let it pass as "MMMM".
  const QString month = runAfter(format, QLatin1Char('M'), format.size());
  parts.withMonth = isRunOf(month, QLatin1Char('M'), {1, 2, 3, 4});
  if (parts.withMonth) parts.month = month;
  const QString year = runAfter(format, QLatin1Char('Y'), format.size());
  if (isRunOf(year, QLatin1Char('Y'), {2, 4})) parts.year = year;

  const qsizetype firstSlash = format.indexOf(QLatin1Char('/'));
  const qsizetype firstHash = format.indexOf(QLatin1Char('#'));
  // In "FV/#N/#YYYY" the slash at 2 comes before the hash at 3 and gives "FV"; in "#N/#YYYY" the
  // hash comes first, so the prefix stays empty.
  if (firstSlash >= 0 && (firstHash < 0 || firstSlash < firstHash)) parts.prefix = removeHashes(format.left(firstSlash));
  const QString trimmed = trimText(format);
  const qsizetype lastSlash = trimmed.lastIndexOf(QLatin1Char('/'));
  const qsizetype lastHash = trimmed.lastIndexOf(QLatin1Char('#'));
  if (lastSlash >= 0 && lastSlash > lastHash) parts.suffix = removeHashes(trimmed.mid(lastSlash + 1));
  return parts;
}

QString buildNumberFormat(const NumberFormatParts& parts) {
  QString format;
  if (!parts.prefix.isEmpty()) format += parts.prefix + QLatin1Char('/');
  format += QLatin1Char('#') + parts.number + QLatin1Char('/');
  if (parts.withMonth) format += QLatin1Char('#') + parts.month + QLatin1Char('/');
  format += QLatin1Char('#') + parts.year;
  if (!parts.suffix.isEmpty()) format += QLatin1Char('/') + parts.suffix;
  return format;
}

NumberFormatCheck validateNumberFormat(const QString& format, bool resetEveryMonth) {
  // The tests respect letter case, so "#m" does not count as a month field.
  if (resetEveryMonth && !format.contains(QLatin1String("#M"))) return NumberFormatCheck::MonthMissing;
  if (!format.contains(QLatin1String("#N")) || !format.contains(QLatin1String("#Y")))
    return NumberFormatCheck::NumberOrYearMissing;
  return NumberFormatCheck::Ok;
}
