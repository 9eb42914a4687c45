#pragma once

#include <span>

// One row of the country table: the Polish name in capitals and the two-letter code
// (ISO 3166-1 alpha-2, with XC Ceuta, XL Melilla, XK Kosovo and the withdrawn AN).
struct CountryRow {
  const char16_t* name;
  const char16_t* code;
};

// The 249 countries in the order the editors' country lists show them.
std::span<const CountryRow> countryTable();
