#pragma once

#include <QString>

// The parts a numbering format is built from by the pattern builder:
// [prefix "/"] "#" number "/" ["#" month "/"] "#" year ["/" suffix].
struct NumberFormatParts {
  QString prefix;                               // empty: no prefix
  QString number = QStringLiteral("NN");        // "N" to "NNNN"
  bool withMonth = true;
  QString month = QStringLiteral("MM");         // "M" to "MMMM"
  QString year = QStringLiteral("YYYY");        // "YY" or "YYYY"
  QString suffix;                               // empty: no suffix
};

// The longest format a scheme may have.
constexpr int kMaxNumberFormatLength = 30;

// Splits a format into the builder's parts, each taken from the format itself: the runs
// after the first "#N" (at most four), "#M" and "#Y" (other lengths give the defaults "NN",
// no month, "YYYY"), the text before a first '/' that precedes every '#' as the prefix and
// the text after a last '/' that follows every '#' as the suffix, both without '#'.
NumberFormatParts parseNumberFormat(const QString& format);
QString buildNumberFormat(const NumberFormatParts& parts);

// Why a scheme's format cannot be saved, checked in this order.
enum class NumberFormatCheck {
  Ok,
  MonthMissing,        // a monthly restart needs "#M" in the format
  NumberOrYearMissing  // every format needs "#N" and "#Y"
};
NumberFormatCheck validateNumberFormat(const QString& format, bool resetEveryMonth);
