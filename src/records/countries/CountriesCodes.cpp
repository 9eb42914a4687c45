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
