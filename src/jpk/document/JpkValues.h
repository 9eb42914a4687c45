#pragma once

#include <QString>
#include <QStringList>

class Vendor;

// What the Ministry's JPK schemas accept in the fields whose form they restrict, so that a
// file is never written with a value the Ministry refuses: such a value is left out where
// the field may be left out, and where it may not, the file is not made.
namespace jpk {

// A Polish tax number as the schemas take it: ten digits, the first not 0, the second and
// third not both 0.
bool isPolishNip(const QString& nip);

// The VAT prefix of an EU member state for a country code ("de" gives "DE", Greece's "GR"
// gives its prefix "EL"); empty for a country outside the Union or an unknown code.
QString euVatPrefix(const QString& countryCode);

// The tax rate of an invoice item as the invoice file writes it: "23", "22", "8", "7", "5",
// "3", "0" or "zw", read from the stored rate ("23", "8%", "zw."); empty for a rate the
// file has no value for ("np.", "nd.", "oo", reverse charge), which is then left out.
QString itemTaxRate(const QString& storedRate);

// A REGON without blanks and dashes: nine or fourteen digits, or empty when it is not one.
QString regonDigits(const QString& regon);

// A text field of the schemas holds text after its blanks are collapsed: the trimmed text,
// empty when nothing but blanks is left.
QString tokenText(const QString& text);

// What keeps a seller from being the subject of a JPK file: the Polish address of the
// schemas (country PL, province, district, commune, house number, place and postal code),
// a ten-digit NIP, a company name, and a REGON of nine or fourteen digits when one is given.
struct SubjectGaps {
  QStringList missing;  // fields that are empty, by their Polish names
  QStringList wrong;    // fields whose value the schemas refuse
  bool empty() const { return missing.isEmpty() && wrong.isEmpty(); }
  // The lines that follow message 78: "Brakuje: …" and "Niepoprawne: …".
  QString describe() const;
};
SubjectGaps subjectGaps(const Vendor& vendor);

}  // namespace jpk
