/*
 * Copies a register search result, a map from field names to texts, into the flat record that the
 * lookup window shows and its caller reads. A fill overwrites the whole record, so nothing of a
 * company found earlier stays behind.
 */
#include "dialogs/register/GusData.h"

#include "core/convert/Converter.h"

namespace GusI {

GusData::GusData(const QString& nipText) : nip(trimText(nipText)) {}

// The tests run before the trim, and the first name wins when both hold a value. With "" (two
// quote characters) under the first name and " 12 " under the second, the result is "12".
QString GusData::getField(const QMap<QString, QString>& fields, const QString& first, const QString& second) {
  for (const QString& name : {first, second}) {
    const QString value = fields.value(name);
    if (!value.isEmpty() && !value.contains(QLatin1String("\"\""))) return value.trimmed();
  }
  return {};
}

void GusData::fill(const QString& searchedNip, const QMap<QString, QString>& fields) {
  nip = searchedNip;
  name = unescapeQuotes(fields.value(QStringLiteral("Nazwa")));
  town = fields.value(QStringLiteral("Miejscowosc"));
  street = fields.value(QStringLiteral("Ulica"));
  // Street and town have one name for both kinds of company, but the building and flat numbers
  // have two, so they need the fallback.
  houseNumber = getField(fields, QStringLiteral("praw_adSiedzNumerNieruchomosci"), QStringLiteral("fiz_adSiedzNumerNieruchomosci"));
  flatNumber = getField(fields, QStringLiteral("praw_adSiedzNumerLokalu"), QStringLiteral("fiz_adSiedzNumerLokalu"));
  postalCode = fields.value(QStringLiteral("KodPocztowy"));
  regon = fields.value(QStringLiteral("Regon"));
  commune = fields.value(QStringLiteral("Gmina"));
  district = fields.value(QStringLiteral("Powiat"));
  province = fields.value(QStringLiteral("Wojewodztwo"));
  // A legal entity's report names its contact data "praw_", a person's business "fiz_".
  phone = getField(fields, QStringLiteral("praw_numerTelefonu"), QStringLiteral("fiz_numerTelefonu"));
  fax = getField(fields, QStringLiteral("praw_numerFaksu"), QStringLiteral("fiz_numerFaksu"));
  email = getField(fields, QStringLiteral("praw_adresEmail"), QStringLiteral("fiz_adresEmail"));
  www = getField(fields, QStringLiteral("praw_adresStronyinternetowej"), QStringLiteral("fiz_adresStronyinternetowej"));
}

}  // namespace GusI
