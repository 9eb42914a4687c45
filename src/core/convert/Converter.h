#pragma once

// Conversions of amounts, dates and texts into the forms that documents, the database,
// printouts, file names and exports need. Free functions without state.

// The number of decimals a precision code selects: 0 to 4 as given, any other code 2.
int decimalsOfPrecision(int precisionCode);

// The one rounding rule of all money in the program: the magnitude is rounded to four
// decimals (nearest, an exact half to even), that value half up to the code's decimals,
// and the sign restored (so halves go away from zero). Exact over the whole range of
// amounts: every double below 2^52 in magnitude is rounded in integer units; larger
// doubles are whole numbers already and come back unchanged.
double roundTo(double value, int precisionCode);
