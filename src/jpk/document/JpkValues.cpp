/*
 * Turns stored business values into the forms the JPK fields accept and reports what a seller's
 * record lacks. The converters return an empty string for a value that has no accepted form, which
 * callers take as the sign to leave the field out. The seller check builds on the same helpers, so
 * the NIP and REGON it passes satisfy the rules the converters apply. Nothing here keeps state
 * between calls.
 */
#include "jpk/document/JpkValues.h"

#include "core/convert/Converter.h"
#include "records/sellers/Vendor.h"

#include <QRegularExpression>

namespace jpk {

namespace {

// The longest postal code the Polish address of the schemas takes.
constexpr int kPostalCodeLength = 8;

// Only ASCII 0 to 9 count, so digits of other scripts are refused. An empty text gives false.
bool allDigits(const QString& text) {
  for (QChar c : text)
    if (c < u'0' || c > u'9') return false;
  return !text.isEmpty();
}

}  // namespace

bool isPolishNip(const QString& nip) {
  // The middle group needs a non-zero digit in second or third place: 1000000000 fails, 1010000000
  // matches through "01". Only the form is tested, not the check digit.
  static const QRegularExpression pattern(QStringLiteral("^[1-9]((\\d[1-9])|([1-9]\\d))\\d{7}$"));
  return pattern.match(nip).hasMatch();
}

QString euVatPrefix(const QString& countryCode) {
  // The member states' codes of the schemas' country list, with Greece under its VAT
  // prefix and Northern Ireland's goods under XI.
  static const QStringList members = {"AT", "BE", "BG", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "EL",
                                      "HR", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT",
                                      "RO", "SK", "SI", "ES", "SE", "GB", "XI"};
  QString code = countryCode.trimmed().toUpper();
  // The list holds EL and not GR, so the replacement has to come before the lookup.
  if (code == QLatin1String("GR")) code = QStringLiteral("EL");
  return members.contains(code) ? code : QString();
}

QString itemTaxRate(const QString& storedRate) {
  static const QStringList rates = {"23", "22", "8", "7", "5", "3", "0", "zw"};
  QString rate = storedRate.trimmed();
  while (rate.endsWith(QLatin1Char('.')) || rate.endsWith(QLatin1Char('%'))) rate.chop(1);
  // Removing the sign can bare a blank: "8 %" becomes "8 " and only this second trim makes it "8".
  // The comparison is exact, so "ZW" gives an empty text.
  rate = rate.trimmed();
  return rates.contains(rate) ? rate : QString();
}

QString regonDigits(const QString& regon) {
  const QString digits = removeWhitespace(removeDashes(regon));
  return allDigits(digits) && (digits.size() == 9 || digits.size() == 14) ? digits : QString();
}

QString tokenText(const QString& text) { return text.simplified(); }

QString SubjectGaps::describe() const {
  QStringList lines;
  // Each line appears only when its list has entries; with no gaps the result is empty.
  if (!missing.isEmpty()) lines << QStringLiteral("Brakuje: ") + missing.join(QStringLiteral(", ")) + QLatin1Char('.');
  if (!wrong.isEmpty()) lines << QStringLiteral("Niepoprawne: ") + wrong.join(QStringLiteral(", ")) + QLatin1Char('.');
  return lines.join(QLatin1Char('\n'));
}

SubjectGaps subjectGaps(const Vendor& vendor) {
  SubjectGaps gaps;
  const Address& address = vendor.getAddress();
  auto need = [&gaps](const QString& value, const char* name) {
    if (tokenText(value).isEmpty()) gaps.missing << QString::fromUtf8(name);
  };
  // Normalized first, so the emptiness test and the pattern see the same text.
  const QString nip = normalizeNip(vendor.getNip());
  if (nip.isEmpty())
    gaps.missing << QStringLiteral("NIP");
  else if (!isPolishNip(nip))
    gaps.wrong << QStringLiteral("NIP (10 cyfr)");
  need(vendor.getCompany(), "nazwa firmy");
  const QString country = address.getCountryCode().trimmed();
  if (country.isEmpty())
    gaps.missing << QStringLiteral("kraj");
  else if (country.toUpper() != QLatin1String("PL"))
    gaps.wrong << QStringLiteral("kraj (tylko Polska)");
  need(address.getProvince(), "województwo");
  need(address.getDistrict(), "powiat");
  need(address.getCommune(), "gmina");
  need(address.getHouseNumber(), "numer domu");
  need(address.getPlace(false), "miejscowość");
  const QString postalCode = tokenText(address.getPostalCode());
  if (postalCode.isEmpty())
    gaps.missing << QStringLiteral("kod pocztowy");
  else if (postalCode.size() > kPostalCodeLength)
    gaps.wrong << QStringLiteral("kod pocztowy");
  // REGON is optional: a blank one is no gap, and one with text is wrong when no 9 or 14 digits
  // come out of it.
  if (!tokenText(vendor.getRegon()).isEmpty() && regonDigits(vendor.getRegon()).isEmpty())
    gaps.wrong << QStringLiteral("REGON (9 lub 14 cyfr)");
  return gaps;
}

}  // namespace jpk
