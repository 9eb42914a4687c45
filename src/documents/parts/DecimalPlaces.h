#pragma once

// The precision code of item amounts for the run: 2, 3 or 4 decimals (any other code
// rounds to 2, as roundTo does). Every item calculation reads it before each rounding.
// 2 at start; the settings tab and the issue tab change it.
int getDecimalPlaces();
void setDecimalPlaces(int code);
