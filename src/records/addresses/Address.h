#pragma once

#include <QString>

namespace platform {
class Dataset;
}

// The postal address of a purchaser or a seller: a value read from and written into its
// owner's row, compared, and turned into the address texts of printouts. Commune,
// district, province and the alternative place of issue belong to sellers only (the
// "extended" columns).
class Address {
 public:
  Address() = default;
  // A purchaser's address: the seven texts; the seller-only fields empty, flag off.
  Address(const QString& street, const QString& houseNumber, const QString& flatNumber, const QString& postalCode,
          const QString& place, const QString& country, const QString& countryCode);
  // A seller's address: every field.
  Address(const QString& street, const QString& houseNumber, const QString& flatNumber, const QString& postalCode,
          const QString& place, const QString& commune, const QString& district, const QString& province,
          const QString& country, const QString& countryCode, bool usesAlternativePlaceOfIssue,
          const QString& alternativePlaceOfIssue);
  ~Address() = default;

  const QString& getStreet() const { return street_; }
  const QString& getHouseNumber() const { return houseNumber_; }
  const QString& getFlatNumber() const { return flatNumber_; }
  const QString& getPostalCode() const { return postalCode_; }
  const QString& getCommune() const { return commune_; }
  const QString& getDistrict() const { return district_; }
  const QString& getProvince() const { return province_; }
  const QString& getCountry() const { return country_; }
  const QString& getCountryCode() const { return countryCode_; }
  const QString& getAlternativePlaceOfIssue() const { return alternativePlace_; }
  bool usesAlternativePlaceOfIssue() const { return usesAlternativePlace_; }
  // The place, or where a seller's place of issue is meant and the flag is on, the
  // alternative place of issue (even an empty one).
  QString getPlace(bool alternative) const;

  // 0 equal; 1 a printed field (street to country code) differs; 2 only the alternative
  // place of issue or its flag differs.
  int compare(const Address& other) const;
  void clear() { *this = Address(); }
  void assign(const Address& other) { *this = other; }

  // Reads from / writes into the owner's current row (for save already in edit or insert
  // state; the owner posts). A missing column raises the dataset's error.
  void load(const platform::Dataset& dataset, bool extended);
  void save(platform::Dataset& dataset, bool extended) const;

  // "Street 5/3" (the place in place of a missing street).
  QString getStreetLine() const;
  // "Street 5/3, 00-950 Place[, COUNTRY]".
  QString getOneLine(bool withCountry) const;
  // Layout 0 the one line with the country; any other layout a block of lines, labelled in
  // German for layout 2.
  QString getForeignLines(int layout) const;

 private:
  QString street_;
  QString houseNumber_;
  QString flatNumber_;
  QString postalCode_;
  QString place_;
  QString commune_;
  QString district_;
  QString province_;
  QString country_;
  QString countryCode_;
  bool usesAlternativePlace_ = false;
  QString alternativePlace_;
};
