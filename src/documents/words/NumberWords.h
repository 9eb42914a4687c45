#pragma once

#include <QString>

#include <cstdint>

// A whole number from 1 to 999 999 999 999 in words, in the grammar of a printout language
// (0 Polish, 1 English, 2 German, 3 Czech, 4 French, 5 Slovak; any other code reads as
// Polish). Zero gives an empty text. The number is read in groups of three digits
// (billions, millions, thousands, units); each scale word takes the form its number needs.
QString numberInWords(std::int64_t number, int language);
