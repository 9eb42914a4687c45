// The company record of the register lookup, filled from the client's result fields.

#include "dialogs/register/GusData.h"

#include <gtest/gtest.h>

// A value is trimmed, and one that is empty or holds a pair of double quotes counts as missing. So
// for 12 and 34 the result is 12, for an empty first value it is 34, and a""b followed by a bare
// pair gives an empty text.
TEST(GusData, TwoNamedFieldsTakeTheFirstUsableValue) {
  struct Case {
    const char* first;
    const char* second;
    const char* value;
  };
  const Case cases[] = {
      {"12", "34", "12"},  {"", "34", "34"},      {"\"\"", "34", "34"},   {" 12 ", "", "12"},
      {"", "", ""},        {"a\"\"b", "\"\"", ""}, {nullptr, " 5 ", "5"},
  };
  for (const Case& c : cases) {
    QMap<QString, QString> fields;
    // A null first value leaves the key out of the map, which must work like an empty value: the
    // second field's 5 is taken.
    if (c.first) fields.insert(QStringLiteral("praw_x"), QString::fromUtf8(c.first));
    fields.insert(QStringLiteral("fiz_x"), QString::fromUtf8(c.second));
    EXPECT_EQ(GusI::GusData::getField(fields, QStringLiteral("praw_x"), QStringLiteral("fiz_x")), QString::fromUtf8(c.value))
        << (c.first ? c.first : "(none)") << " / " << c.second;
  }
}

// No field with the other prefix is present, so each value has to come from the second name or a
// plain one.
TEST(GusData, APersonsBusinessFillsFromItsOwnReportNames) {
  GusI::GusData data(QStringLiteral(" \t 5260250274 \r\n"));
  EXPECT_EQ(data.nip, QStringLiteral("5260250274"));
  EXPECT_TRUE(data.name.isEmpty() && data.phone.isEmpty());
  // The name carries backslashes before its quotes, and they are removed while the quotes stay.
  // The web address is just a pair of quotes and ends up empty, as do the flat number and the
  // REGON, which have no field here.
  const QMap<QString, QString> fields{{"Nazwa", "Jan \\\"Kowal\\\" Kowalski"},
                                      {"Miejscowosc", "Łódź"},
                                      {"Ulica", ""},
                                      {"fiz_adSiedzNumerNieruchomosci", "7"},
                                      {"fiz_numerTelefonu", "426001122"},
                                      {"fiz_numerFaksu", "426001123"},
                                      {"fiz_adresEmail", "jan@kowal.pl"},
                                      {"fiz_adresStronyinternetowej", "\"\""}};
  data.fill(QStringLiteral("5260250274"), fields);
  EXPECT_EQ(data.name, QStringLiteral("Jan \"Kowal\" Kowalski"));
  EXPECT_EQ(data.town, QStringLiteral("Łódź"));
  EXPECT_EQ(data.houseNumber, QStringLiteral("7"));
  EXPECT_EQ(data.flatNumber, QString());
  EXPECT_EQ(data.phone, QStringLiteral("426001122"));
  EXPECT_EQ(data.fax, QStringLiteral("426001123"));
  EXPECT_EQ(data.email, QStringLiteral("jan@kowal.pl"));
  EXPECT_EQ(data.www, QString());
  EXPECT_EQ(data.regon, QString());
}
