#pragma once

#include <QString>

namespace platform {
class Dataset;
}

// The identity card of a purchaser or seller who is a natural person: number, date of
// issue (a "yyyy-MM-dd" text, empty when none) and issuing authority. A value read from
// and written into its owner's row and printed as one line of the party's block.
class IdentityCard {
 public:
  IdentityCard() = default;
  // The number is kept without its leading and trailing blanks and control characters.
  IdentityCard(const QString& number, const QString& dateOfIssue, const QString& issuedBy);
  ~IdentityCard() = default;

  const QString& getNumber() const { return number_; }
  const QString& getDateOfIssue() const { return dateOfIssue_; }
  const QString& getIssuedBy() const { return issuedBy_; }

  void clear() { *this = IdentityCard(); }
  void assign(const IdentityCard& other) { *this = other; }
  bool equals(const IdentityCard& other) const;

  // Reads from / writes into the owner's current row. A date text that is not a date
  // raises the dataset's conversion error during save.
  void load(const platform::Dataset& dataset);
  void save(platform::Dataset& dataset) const;

  // The printout line in a printout language (0 Polish ... 5 Slovak); empty without a number.
  QString getPrintText(int language) const;

 private:
  QString number_;
  QString dateOfIssue_;
  QString issuedBy_;
};
