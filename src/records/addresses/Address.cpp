/*
 * Holds a postal address, moves it between memory and a dataset row, and turns it into text for
 * printouts. Loading and saving use the same column names and the same extended switch, so a
 * column added to one belongs in the other. The text methods build on each other: the street line
 * is the base of the one-line form, and the foreign layouts reuse one or the other.
 */
#include "records/addresses/Address.h"

#include "core/convert/Converter.h"
#include "platform/firebird/Dataset.h"
#include "records/vocabulary/Dictionary.h"

namespace {

// The printout vocabulary's German terms for the labelled lines.
constexpr int kTermStreet = 49;
constexpr int kTermPlace = 50;
constexpr int kTermCountry = 10;
constexpr int kGerman = 2;

// The vocabulary supplies only the term; the colon and space are added here.
QString germanLabel(int term) { return translateTerm(term, kGerman) + QStringLiteral(": "); }

}  // namespace

Address::Address(const QString& street, const QString& houseNumber, const QString& flatNumber,
                 const QString& postalCode, const QString& place, const QString& country, const QString& countryCode)
    : street_(street),
      houseNumber_(houseNumber),
      flatNumber_(flatNumber),
      postalCode_(postalCode),
      place_(place),
      country_(country),
      countryCode_(countryCode) {}

Address::Address(const QString& street, const QString& houseNumber, const QString& flatNumber,
                 const QString& postalCode, const QString& place, const QString& commune, const QString& district,
                 const QString& province, const QString& country, const QString& countryCode,
                 bool usesAlternativePlaceOfIssue, const QString& alternativePlaceOfIssue)
    : street_(street),
      houseNumber_(houseNumber),
      flatNumber_(flatNumber),
      postalCode_(postalCode),
      place_(place),
      commune_(commune),
      district_(district),
      province_(province),
      country_(country),
      countryCode_(countryCode),
      usesAlternativePlace_(usesAlternativePlaceOfIssue),
      alternativePlace_(alternativePlaceOfIssue) {}

// The caller's wish and the stored flag must both be true; with either one off the ordinary place
// is returned.
QString Address::getPlace(bool alternative) const {
  return alternative && usesAlternativePlace_ ? alternativePlace_ : place_;
}

// Printed fields are tested first, so when both groups differ the answer is 1, and 2 tells the
// caller that the printed address is unchanged. The comparison is exact: a difference in case or
// spacing counts.
int Address::compare(const Address& other) const {
  const bool printedDiffers = street_ != other.street_ || houseNumber_ != other.houseNumber_ ||
                              flatNumber_ != other.flatNumber_ || postalCode_ != other.postalCode_ ||
                              place_ != other.place_ || commune_ != other.commune_ || district_ != other.district_ ||
                              province_ != other.province_ || country_ != other.country_ ||
                              countryCode_ != other.countryCode_;
  if (printedDiffers) return 1;
  if (alternativePlace_ != other.alternativePlace_ || usesAlternativePlace_ != other.usesAlternativePlace_) return 2;
  return 0;
}

void Address::load(const platform::Dataset& dataset, bool extended) {
  street_ = dataset.asString(QStringLiteral("ulica"));
  houseNumber_ = dataset.asString(QStringLiteral("nr_domu"));
  flatNumber_ = dataset.asString(QStringLiteral("nr_lokalu"));
  postalCode_ = dataset.asString(QStringLiteral("kod"));
  place_ = dataset.asString(QStringLiteral("miejscowosc"));
  country_ = dataset.asString(QStringLiteral("kraj"));
  countryCode_ = dataset.asString(QStringLiteral("COUNTRY_CODE"));
  // A short load leaves the five seller fields as they were, so an object that held a seller's
  // address keeps its commune or flag unless it is cleared first.
  if (!extended) return;
  commune_ = dataset.asString(QStringLiteral("gmina"));
  district_ = dataset.asString(QStringLiteral("powiat"));
  province_ = dataset.asString(QStringLiteral("wojewodztwo"));
  // Any number other than 0 reads as true, while save writes back only 1 or 0.
  usesAlternativePlace_ = dataset.asInteger(QStringLiteral("bAlternatywnaMiejscowosc")) != 0;
  alternativePlace_ = dataset.asString(QStringLiteral("sAlternatywnaMiejscowosc"));
}

void Address::save(platform::Dataset& dataset, bool extended) const {
  dataset.setValue(QStringLiteral("ulica"), street_);
  dataset.setValue(QStringLiteral("nr_domu"), houseNumber_);
  dataset.setValue(QStringLiteral("nr_lokalu"), flatNumber_);
  dataset.setValue(QStringLiteral("kod"), postalCode_);
  dataset.setValue(QStringLiteral("miejscowosc"), place_);
  dataset.setValue(QStringLiteral("kraj"), country_);
  dataset.setValue(QStringLiteral("COUNTRY_CODE"), countryCode_);
  // Without the extended switch the seller columns are not touched, which lets a row without them
  // be saved.
  if (!extended) return;
  dataset.setValue(QStringLiteral("gmina"), commune_);
  dataset.setValue(QStringLiteral("powiat"), district_);
  dataset.setValue(QStringLiteral("wojewodztwo"), province_);
  dataset.setValue(QStringLiteral("bAlternatywnaMiejscowosc"), usesAlternativePlace_ ? 1 : 0);
  dataset.setValue(QStringLiteral("sAlternatywnaMiejscowosc"), alternativePlace_);
}

QString Address::getStreetLine() const {
  // An address without a street takes the place as its base, so place "Lipowo", house 5 and flat 3
  // give "Lipowo 5/3".
  QString line = street_.isEmpty() ? place_ : street_;
  if (!houseNumber_.isEmpty()) line += QLatin1Char(' ') + houseNumber_;
  // The flat is added whether or not there is a house number: street "Long" with only flat 3 gives
  // "Long/3".
  if (!flatNumber_.isEmpty()) line += QLatin1Char('/') + flatNumber_;
  return line;
}

QString Address::getOneLine(bool withCountry) const {
  QString line = getStreetLine();
  // Each separator is added together with its part, so a missing postal code leaves no stray
  // comma: "Long 5/3 Place".
  if (!postalCode_.isEmpty()) line += QStringLiteral(", ") + postalCode_;
  if (!place_.isEmpty()) line += QLatin1Char(' ') + place_;
  if (withCountry && !country_.isEmpty()) line += QStringLiteral(", ") + country_;
  return line;
}

// Layouts other than 0 share one order of lines: street, place, postal code, country. Labels are
// chosen line by line, so layout 2 differs from the plain block only by its prefixes.
QString Address::getForeignLines(int layout) const {
  if (layout == 0) return getOneLine(true);
  const bool labelled = layout == 2;
  QString block;
  if (!street_.isEmpty()) {
    block = (labelled ? germanLabel(kTermStreet) : QString()) + getStreetLine();
    // The place gets a line of its own only beside a street; without one, the street line already
    // begins with the place.
    if (!place_.isEmpty()) block = appendLineBreak(block) + (labelled ? germanLabel(kTermPlace) : QString()) + place_;
  } else if (const QString line = getStreetLine(); !line.isEmpty()) {
    // This line is labelled as the place, not the street, because the place is what it starts
    // with.
    block = (labelled ? germanLabel(kTermPlace) : QString()) + line;
  }
  // The postal code's label is a fixed German abbreviation and does not come from the vocabulary,
  // unlike the other three.
  if (!postalCode_.isEmpty()) block = appendLineBreak(block) + (labelled ? QStringLiteral("PLZ: ") : QString()) + postalCode_;
  if (!country_.isEmpty()) block = appendLineBreak(block) + (labelled ? germanLabel(kTermCountry) : QString()) + country_;
  return block;
}
