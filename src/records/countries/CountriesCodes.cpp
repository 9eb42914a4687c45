/*
 * Translates between country names and codes through one shared map keyed by code. The free
 * functions reach it through countries(), which builds it on first use; the list of choices is
 * read straight from countryTable() instead, because the map would put the names in code order.
 */
#include "records/countries/CountriesCodes.h"

#include "records/countries/CountryTable.h"

CountriesCodes::CountriesCodes() { fillTable(); }

void CountriesCodes::fillTable() {
  if (!namesByCode_.empty()) return;
  for (const CountryRow& row : countryTable())
    namesByCode_.try_emplace(QString::fromUtf16(row.code), QString::fromUtf16(row.name));
}

QString CountriesCodes::codeOf(const QString& name) const {
  const QString wanted = name.toUpper();
  // Only codes are keys, so a name is found by going through the entries.
  for (const auto& [code, countryName] : namesByCode_) {
    if (countryName == wanted) return code;
  }
  return QStringLiteral("--");
}

QString CountriesCodes::nameOf(const QString& code) const {
  const auto found = namesByCode_.find(code);
  return found == namesByCode_.end() ? QString() : found->second;
}

namespace {

// The one table of the run, built on first use and only read afterwards.
const CountriesCodes& countries() {
  static const CountriesCodes table;
  return table;
}

}  // namespace

QString countryCodeOf(const QString& name) { return countries().codeOf(name); }

QString countryNameOf(const QString& code) { return countries().nameOf(code); }

QStringList countryChoices() {
  static const QStringList choices = [] {
    QStringList names;
    for (const CountryRow& row : countryTable()) names << QString::fromUtf16(row.name);
    names.prepend(QStringLiteral("POLSKA"));
    return names;
  }();
  return choices;
}

QString chosenCountryCode(const QString& storedCode, const QString& chosenName) {
  // With "PL" stored, choosing "POLSKA" keeps "PL"; a chosen name the table lacks gives "--".
  if (chosenName.isEmpty() || chosenName == countryNameOf(storedCode)) return storedCode;
  return countryCodeOf(chosenName);
}
