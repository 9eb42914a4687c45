#pragma once

#include <QString>
#include <QStringList>

#include <map>

// The code table of countries: Polish country names in capitals and their two-letter codes.
// The purchaser and seller editors turn the chosen country into the code stored with an
// address and show a stored code as its name again.
class CountriesCodes {
 public:
  // Builds the table and fills it.
  CountriesCodes();

  // Inserts the country rows; does nothing when the table already holds entries. A code
  // already present keeps its entry.
  void fillTable();

  // The code of a country name, compared in capitals ("Polska" gives "PL"); "--" when no
  // country has that name. The name is not trimmed.
  QString codeOf(const QString& name) const;

  // The name of a code, matched exactly ("pl" is not "PL"); empty when unknown.
  QString nameOf(const QString& code) const;

  // Number of countries in the table.
  int count() const { return static_cast<int>(namesByCode_.size()); }

 private:
  std::map<QString, QString> namesByCode_;
};

// Lookups on the one table of the run, which the editors use.
QString countryCodeOf(const QString& name);
QString countryNameOf(const QString& code);
// The country names the editors offer: "POLSKA" first, then every name of the table in
// its order.
QStringList countryChoices();
// The code an editor stores for the country chosen in its list, given the code stored
// before: a list left as the stored code showed it (or showing nothing, for a code the
// table does not hold) keeps the stored code; another name gives its own code.
QString chosenCountryCode(const QString& storedCode, const QString& chosenName);
