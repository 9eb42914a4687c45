#pragma once

#include <QString>

// The most copies a print-copies box takes: more is no setting but a slip of the finger.
constexpr int kMaxPrintCopies = 99;

// The number of copies typed into a print-copies box: the text reduced to its digits, a
// leading sign and the first decimal comma, read as a whole number, from 1 to
// kMaxPrintCopies. A text that is no whole number ("2,5", "abc", nothing) gives 1 and sets
// *unreadable when asked.
int printCopiesFromText(const QString& text, bool* unreadable = nullptr);
