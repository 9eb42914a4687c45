#pragma once

#include <QString>

// The amount due in words as printed under "Słownie": the whole złoty (or other currency
// units) in words in the printout language, the currency ("zł" for exactly "PLN", any
// other code unchanged) and the hundredths as digits over 100. The result is already a
// report string (wrapped in double quotes), for the report variable "sSlownie".
//
// Whole parts of 1 to 12 digits are put into words; a larger amount gives only the sign
// word and its blank ("minus " / "moins "), or an empty text, without quotes.

// The amount rounded to two decimals (halves away from zero) and put into words.
QString amountInWords(double amount, const QString& currency, int language);

// An amount written with two decimals and the decimal comma ("1234,56", "-5,00") put into
// words. Throws std::invalid_argument when the text is not a number.
QString amountTextInWords(const QString& amountText, const QString& currency, int language);
