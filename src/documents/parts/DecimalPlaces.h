#pragma once

#include <QString>

// The precision code of item amounts for the run: 2, 3 or 4 decimals (any other code
// rounds to 2, as roundTo does). Every item calculation reads it before each rounding.
// 2 at start; the settings tab and the issue tab change it.
int getDecimalPlaces();
void setDecimalPlaces(int code);

// The precision code that amount texts need: the given code raised to the largest number of
// decimals the texts carry after their decimal separator, and never above 4 (the largest
// code the calculations know). The separator is the comma when the first text holds one,
// else the point when the first text holds one; texts without it count 0 decimals.
int precisionForTexts(const QString& text1, const QString& text2, const QString& text3, int code);
