#pragma once

#include <QString>

#include <optional>

// The print options as the settings tab's boxes show them.
namespace printtexts {

// The top margin of letterhead paper in centimetres as typed: one or two digits, then
// optionally a decimal comma and one or two digits ("2", "2,5", "2,00"). Nothing for any
// other text, a half-typed one ("2,") included.
std::optional<double> paperMargin(const QString& text);
// The margin one step further; a result below 0 becomes 0, one above 99,99 stays 99,99.
double steppedPaperMargin(double margin, double step);
// The margin as the edit shows it: two decimals with the process's decimal comma ("2,10").
QString paperMarginText(double margin);
// What the margin edit lets the user type on the way to a margin.
QString paperMarginPattern();

// The font sizes a printout takes: from the box's smallest, 3 points, to 72.
constexpr int kSmallestFontSize = 3;
constexpr int kLargestFontSize = 72;

// The font size of a box text: a whole number of that range; nothing for anything else.
std::optional<int> fontSize(const QString& text);

}  // namespace printtexts
