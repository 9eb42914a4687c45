#include "documents/parts/DecimalPlaces.h"

namespace {
int decimalPlaces = 2;
}

int getDecimalPlaces() { return decimalPlaces; }
void setDecimalPlaces(int code) { decimalPlaces = code; }
