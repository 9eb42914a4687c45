// JPK_VAT files over the register views: a small file as written by hand, the K_ fields by
// document kind, the purchases' pair of fields, which documents a file takes, and the
// contractors that are gone.

#include "JpkFixture.h"

#include <QRegularExpression>

namespace {

// A file that cannot be opened gives an empty string, so the comparison with the generated text
// fails instead of passing unseen.
QString readExpected(const char* name) {
  QFile file(QStringLiteral(JPK_EXPECTED_DIR "/") + QLatin1String(name));
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// "K_19=1000.00 K_20=230.00": the K_ fields of a row element in their order.
QString kFields(const QString& row) {
  QStringList fields;
  // Static, so the pattern is compiled once for the many rows read. The value may be empty: such a
  // field would show as "K_19=" and not vanish from the result.
  static const QRegularExpression field(QStringLiteral("<tns:(K_\\d+)>([^<]*)</tns:K_\\d+>"));
  for (auto it = field.globalMatch(row); it.hasNext();) {
    const auto m = it.next();
    fields << m.captured(1) + QLatin1Char('=') + m.captured(2);
  }
  return fields.join(QLatin1Char(' '));
}

// The row of one sales document, or an empty string if the file lacks it. The number is searched
// between its opening tag and the next "<", so FV/1 does not find FV/11. From there the search
// goes back to the start of the row and forward to its end; the closing tag is left out.
QString salesRow(const QString& text, const QString& number) {
  const qsizetype at = text.indexOf(QStringLiteral("<tns:DowodSprzedazy>") + number + QStringLiteral("<"));
  if (at < 0) return {};
  const qsizetype start = text.lastIndexOf(QStringLiteral("<tns:SprzedazWiersz"), at);
  return text.mid(start, text.indexOf(QStringLiteral("</tns:SprzedazWiersz>"), at) - start);
}

// The same search for a purchase, by DowodZakupu within ZakupWiersz. The two are kept apart
// because sales and purchases have different row and number elements.
QString purchaseRow(const QString& text, const QString& number) {
  const qsizetype at = text.indexOf(QStringLiteral("<tns:DowodZakupu>") + number + QStringLiteral("<"));
  if (at < 0) return {};
  const qsizetype start = text.lastIndexOf(QStringLiteral("<tns:ZakupWiersz"), at);
  return text.mid(start, text.indexOf(QStringLiteral("</tns:ZakupWiersz>"), at) - start);
}

}  // namespace

class JpkVatFile : public JpkFixture {};

TEST_F(JpkVatFile, ASmallFileIsTheHandWrittenOneAndPassesTheSchema) {
  // The defaults of the fixture fill in what is not given: the contractor, the dates and, for the
  // purchase, the amounts. Changing them changes the text that the hand-written file is compared
  // with.
  invoice(QStringLiteral("FV/1/2017"), {}, {{"23", 1000.0, 230.0}});
  purchase(QStringLiteral("ZAK/1/2017"), {});
  const QString text = generate(1);
  EXPECT_TRUE(lastResult);
  // The success message is the one box shown; a warning before it would make the list longer and
  // fail here.
  EXPECT_EQ(shownTexts(), QStringList{message(76)});
  EXPECT_FALSE(lastHadBom);
  EXPECT_EQ(text, readExpected("jpk_vat_small.xml"));
  // schemaErrors() gives its findings as text, so an empty string means that the file passed.
  EXPECT_EQ(schemaErrors(text, "JpkVat.xsd"), QString());
}

// One document of each kind goes into a single file, so the rows can be checked one by one and
// their tax in the control sum. The amounts differ enough to show which item ended up in which
// field.
TEST_F(JpkVatFile, TheKFieldsFollowTheDocumentKindAndCorrectionsLowerTheOutputTax) {
  invoice(QStringLiteral("FV/1"), {}, {{"23", 1000.0, 230.0}});
  // An intra-EU supply and an export at 0 %: no tax.
  invoice(QStringLiteral("FV/UE/1"), {{"RODZAJ", 8}}, {{"0", 1000.0, 0.0}});
  insert(QStringLiteral("LUMENO_EXPO"), {{"NR_F_EXPO", "EXP/1"},
                                         {"ID_SPRZEDAWCY", "FIRMA"},
                                         {"ID_KONTRAHENTA", "K1"},
                                         {"DATA_WYST", date("2017-02-12")},
                                         {"DATA_SP", date("2017-02-12")},
                                         {"KURS", 1.0},
                                         {"NETTO", 500.0},
                                         {"WARTOSCVAT", 0.0},
                                         {"BRUTTO", 500.0}});
  // Exports have tables of their own, so the header and its item are inserted separately and tied
  // by NR_F_EXPO.
  itemRows(QStringLiteral("WYST_POZYCJE_EXPO"), QStringLiteral("NR_F_EXPO"), QStringLiteral("EXP/1"),
           {{"0", 500.0, 0.0}});
  // A correction of FV/1 down to 463.26 net: -536.74 net and -123.45 VAT.
  insert(QStringLiteral("LUMENO_KORYG"), {{"NR_F_KORYG", "KOR/1"},
                                          {"NR_LUMENO", "FV/1"},
                                          {"RODZAJ_KOR", "F"},
                                          {"DATA_WYST", date("2017-02-20")},
                                          {"LICZOD", "netto"},
                                          {"KURS", 1.0},
                                          {"NETTO", -536.74},
                                          {"WARTOSCVAT", -123.45},
                                          {"BRUTTO", -660.19}});
  // The item holds the state after the correction, 1000 - 536.74 = 463.26 net and 230 - 123.45 =
  // 106.55 VAT, while the header holds the difference. The file is expected to take the
  // difference.
  itemRows(QStringLiteral("WYST_POZYCJE_KORYG"), QStringLiteral("NR_F_KORYG"), QStringLiteral("KOR/1"),
           {{"23", 463.26, 106.55}});
  // A mixed domestic invoice: every domestic field.
  invoice(QStringLiteral("FV/2"), {},
          {{"zw.", 10.0, 0.0}, {"0", 3.0, 0.0}, {"np.", 5.0, 0.0}, {"5", 100.0, 5.0}, {"8", 200.0, 16.0}});

  const QString text = generate(1);
  ASSERT_TRUE(lastResult);
  EXPECT_EQ(schemaErrors(text, "JpkVat.xsd"), QString());

  // One net amount can stand in several fields: the EU supply's 1000.00 in K_11, K_12 and K_21,
  // the export's 500.00 in K_11 and K_22. In FV/2 the items at "0" and "np." share a field: 3.00 +
  // 5.00 gives K_13=8.00, while "zw." goes to K_10 alone.
  const struct {
    const char* number;
    const char* fields;
  } cases[] = {
      {"FV/1", "K_19=1000.00 K_20=230.00"},
      {"FV/UE/1", "K_11=1000.00 K_12=1000.00 K_21=1000.00"},
      {"EXP/1", "K_11=500.00 K_22=500.00"},
      {"KOR/1", "K_19=-536.74 K_20=-123.45"},
      {"FV/2", "K_10=10.00 K_13=8.00 K_15=100.00 K_16=5.00 K_17=200.00 K_18=16.00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(kFields(salesRow(text, QString::fromLatin1(c.number))), QString::fromLatin1(c.fields)) << c.number;
  // The export and the correction have their sale date equal to their issue date.
  EXPECT_FALSE(salesRow(text, QStringLiteral("EXP/1")).contains(QStringLiteral("DataSprzedazy")));
  EXPECT_FALSE(salesRow(text, QStringLiteral("KOR/1")).contains(QStringLiteral("DataSprzedazy")));
  // FV/1 was sold on another day than it was issued, so here the sale date is written.
  EXPECT_TRUE(salesRow(text, QStringLiteral("FV/1")).contains(QStringLiteral("<tns:DataSprzedazy>2017-02-08<")));

  // 230 + 5 + 16 - 123.45; the EU and export rows add nothing.
  EXPECT_TRUE(text.contains(QStringLiteral("<tns:LiczbaWierszySprzedazy>5</tns:LiczbaWierszySprzedazy>")));
  EXPECT_TRUE(text.contains(QStringLiteral("<tns:PodatekNalezny>127.55</tns:PodatekNalezny>"))) << text.toStdString();
  // No purchases: no purchase control element.
  EXPECT_FALSE(text.contains(QStringLiteral("ZakupCtrl")));
}

// The register's rows follow the Ministry's rules for the later variant: a party without a
// tax number is "brak", and a net amount and its tax are written together, also when the
// tax rounds to 0.00.
TEST_F(JpkVatFile, APartyWithoutANipIsBrakAndEachNetAmountComesWithItsTax) {
  contractor(QStringLiteral("OSOBA"), {{"FIRMA", ""}, {"NAZWISKO", "Anna Kowalska"}, {"NIP", ""}});
  // The tax number is a single blank, not an empty text; it has to count as missing too.
  contractor(QStringLiteral("USA"), {{"FIRMA", "Acme Inc."}, {"NIP", " "}, {"COUNTRY_CODE", "US"}});
  // The amounts are small enough for the tax to round away: 5 % of 0.09 is 0.0045, 8 % of 0.06 is
  // 0.0048 and 23 % of 0.02 is 0.0046.
  invoice(QStringLiteral("FV/5"), {{"ID_KONTRAHENTA", "USA"}}, {{"5", 0.09, 0.0}});
  invoice(QStringLiteral("FV/8"), {{"ID_KONTRAHENTA", "OSOBA"}}, {{"8", 0.06, 0.0}});
  invoice(QStringLiteral("FV/23"), {}, {{"23", 0.02, 0.0}});
  // The correction takes FV/23 back to nothing, so its net is -0.02 and its item below is zero.
  // The row names no contractor: the party is found through NR_LUMENO, the invoice corrected.
  insert(QStringLiteral("LUMENO_KORYG"), {{"NR_F_KORYG", "KOR/1"},
                                          {"NR_LUMENO", "FV/23"},
                                          {"RODZAJ_KOR", "F"},
                                          {"DATA_WYST", date("2017-02-20")},
                                          {"LICZOD", "netto"},
                                          {"KURS", 1.0},
                                          {"NETTO", -0.02},
                                          {"WARTOSCVAT", 0.0},
                                          {"BRUTTO", -0.02}});
  itemRows(QStringLiteral("WYST_POZYCJE_KORYG"), QStringLiteral("NR_F_KORYG"), QStringLiteral("KOR/1"),
           {{"23", 0.0, 0.0}});
  purchase(QStringLiteral("ZAK/1"), {{"ID_KONTRAHENTA", "OSOBA"}});

  const QString text = generate(1);
  ASSERT_TRUE(lastResult);
  EXPECT_EQ(schemaErrors(text, "JpkVat.xsd"), QString());
  // KOR/1 must show the tax number of the contractor of FV/23. Its zero tax is written as 0.00,
  // without a minus sign, although its net is negative.
  const struct {
    const char* number;
    const char* party;
    const char* fields;
  } cases[] = {
      {"FV/5", "brak", "K_15=0.09 K_16=0.00"},
      {"FV/8", "brak", "K_17=0.06 K_18=0.00"},
      {"FV/23", "987-654-32-10", "K_19=0.02 K_20=0.00"},
      {"KOR/1", "987-654-32-10", "K_19=-0.02 K_20=0.00"},
  };
  for (const auto& c : cases) {
    const QString row = salesRow(text, QString::fromLatin1(c.number));
    EXPECT_EQ(kFields(row), QString::fromLatin1(c.fields)) << c.number;
    EXPECT_TRUE(row.contains(QStringLiteral("<tns:NrKontrahenta>%1</tns:NrKontrahenta>").arg(c.party)))
        << row.toStdString();
  }
  EXPECT_TRUE(purchaseRow(text, QStringLiteral("ZAK/1")).contains(QStringLiteral("<tns:NrDostawcy>brak</tns:NrDostawcy>")));
}

TEST_F(JpkVatFile, PurchasesOfFixedAssetsHaveTheirOwnFieldsAndAZeroVatIsStillWritten) {
  purchase(QStringLiteral("ZAK/1"), {{"ZDARZENIE", "zakup środka trwałego"}, {"NETTO", 5000.0}, {"WARTOSCVAT", 1150.0}});
  // The word "Trwały" by itself does not make a fixed asset: this purchase is expected in K_45 and
  // K_46, with the default amounts 100.00 and 23.00.
  purchase(QStringLiteral("ZAK/2"), {{"ZDARZENIE", "Trwały"}});
  purchase(QStringLiteral("ZAK/3"), {{"NETTO", 40.0}, {"WARTOSCVAT", 0.0}, {"BRUTTO", 40.0}});
  // Both amounts are zero, yet the pair of fields is still written, and the event still decides
  // which pair.
  purchase(QStringLiteral("ZAK/4"), {{"ZDARZENIE", "środek trwały"}, {"NETTO", 0.0}, {"WARTOSCVAT", 0.0}});

  const QString text = generate(1);
  ASSERT_TRUE(lastResult);
  EXPECT_EQ(schemaErrors(text, "JpkVat.xsd"), QString());
  EXPECT_EQ(kFields(purchaseRow(text, QStringLiteral("ZAK/1"))), QStringLiteral("K_43=5000.00 K_44=1150.00"));
  EXPECT_EQ(kFields(purchaseRow(text, QStringLiteral("ZAK/2"))), QStringLiteral("K_45=100.00 K_46=23.00"));
  EXPECT_EQ(kFields(purchaseRow(text, QStringLiteral("ZAK/3"))), QStringLiteral("K_45=40.00 K_46=0.00"));
  EXPECT_EQ(kFields(purchaseRow(text, QStringLiteral("ZAK/4"))), QStringLiteral("K_43=0.00 K_44=0.00"));
  EXPECT_TRUE(text.contains(QStringLiteral("<tns:LiczbaWierszyZakupow>4</tns:LiczbaWierszyZakupow>")));
  // The input tax adds up both pairs of fields: 1150 + 23 + 0 + 0 = 1173.00.
  EXPECT_TRUE(text.contains(QStringLiteral("<tns:PodatekNaliczony>1173.00</tns:PodatekNaliczony>")));
  // Purchases but no sales: no sales control element.
  EXPECT_FALSE(text.contains(QStringLiteral("SprzedazCtrl")));
  EXPECT_FALSE(text.contains(QStringLiteral("SprzedazWiersz")));
}

TEST_F(JpkVatFile, TheSaleDateAndTheSellerChooseTheDocuments) {
  // A second seller in the same database. The documents given to it below have dates inside the
  // period, so the seller alone keeps them out.
  seller({{"IDENT", "INNA"}, {"NIP", "5260250274"}});
  invoice(QStringLiteral("IN/1"), {}, {{"23", 100.0, 23.0}});
  // Issued in February, sold in January: not in the February file.
  invoice(QStringLiteral("OUT/1"), {{"DATA_WYST", date("2017-02-02")}, {"DATA_SP", date("2017-01-31")}},
          {{"23", 100.0, 23.0}});
  // On the last day of the period: in.
  invoice(QStringLiteral("IN/2"), {{"DATA_WYST", date("2017-03-01")}, {"DATA_SP", date("2017-02-28")}},
          {{"23", 100.0, 23.0}});
  invoice(QStringLiteral("OTHER/1"), {{"ID_SPRZEDAWCY", "INNA"}}, {{"23", 100.0, 23.0}});
  // The reverse of OUT/1: issued in February but sold on the first day of March. Purchases are
  // chosen by the sale date as well.
  purchase(QStringLiteral("ZOUT/1"), {{"DATA_WYST", date("2017-02-02")}, {"DATA_SP", date("2017-03-01")}});
  purchase(QStringLiteral("ZOTHER/1"), {{"ID_SPRZEDAWCY", "INNA"}});

  const QString text = generate(1);
  ASSERT_TRUE(lastResult);
  EXPECT_FALSE(salesRow(text, QStringLiteral("IN/1")).isEmpty());
  EXPECT_FALSE(salesRow(text, QStringLiteral("IN/2")).isEmpty());
  // The whole text is searched, not just the rows, so the numbers may not turn up anywhere in the
  // file. OUT/1 is also part of ZOUT/1, and OTHER/1 of ZOTHER/1, so a failure of the shorter one
  // may come from the purchase.
  for (const char* gone : {"OUT/1", "OTHER/1", "ZOUT/1", "ZOTHER/1"})
    EXPECT_FALSE(text.contains(QLatin1String(gone))) << gone;
  // The "<" after the number closes it, so 20 or 21 rows would not pass for 2.
  EXPECT_TRUE(text.contains(QStringLiteral("<tns:LiczbaWierszySprzedazy>2<")));
  EXPECT_FALSE(text.contains(QStringLiteral("ZakupWiersz")));
}

TEST_F(JpkVatFile, AnEmptyPeriodGivesTheHeaderAndTheSubjectOnly) {
  // The invoice is sold in February and the file is made for April, so the database is not empty;
  // the period is.
  invoice(QStringLiteral("FV/1"), {}, {{"23", 100.0, 23.0}});
  const QString text = generate(1, QStringLiteral("1449"), QStringLiteral("FIRMA"), QDate(2017, 4, 1),
                                QDate(2017, 4, 30));
  EXPECT_TRUE(lastResult);
  EXPECT_EQ(shownTexts(), QStringList{message(76)});
  EXPECT_EQ(schemaErrors(text, "JpkVat.xsd"), QString());
  // The subject is followed at once by the end of the file: no rows and no control elements with
  // zeros in them. A file without documents still counts as a success.
  EXPECT_TRUE(text.contains(QStringLiteral("</tns:Podmiot1>\n</tns:JPK>"))) << text.toStdString();
}

TEST_F(JpkVatFile, MissingContractorsAreToldOnceAndNamedInTheLog) {
  // Two invoices share one missing contractor and a purchase has another, so the test can tell one
  // message per file from one per document or per contractor.
  invoice(QStringLiteral("FV/1"), {{"ID_KONTRAHENTA", "GONE"}}, {{"23", 100.0, 23.0}});
  invoice(QStringLiteral("FV/2"), {{"ID_KONTRAHENTA", "GONE"}}, {{"23", 100.0, 23.0}});
  purchase(QStringLiteral("ZAK/1"), {{"ID_KONTRAHENTA", "AWAY"}});
  invoice(QStringLiteral("FV/3"), {}, {{"23", 100.0, 23.0}});

  const QString text = generate(1);
  EXPECT_TRUE(lastResult);
  // One box for the file, then the success.
  EXPECT_EQ(shownTexts(), QStringList({message(117), message(76)}));
  // A contractor that is gone has no tax number either.
  const QString row = salesRow(text, QStringLiteral("FV/2"));
  EXPECT_TRUE(row.contains(QStringLiteral("<tns:NrKontrahenta>brak</tns:NrKontrahenta>"))) << row.toStdString();
  // A contractor that exists keeps its tax number in the same file; the missing ones do not affect
  // its row.
  EXPECT_TRUE(salesRow(text, QStringLiteral("FV/3")).contains(QStringLiteral("987-654-32-10")));
  const QString log = logLines().join(QLatin1Char('\n'));
  // The log has one line for the file, grouped by contractor: GONE is named once with both its
  // invoices, then AWAY with the purchase. The doubled backslashes stand for single ones in the
  // log.
  EXPECT_TRUE(log.contains(QStringLiteral("CommonCode\\jpk\\JpkVat JpkVat::generateContent Nie znaleziono kontrahenta: "
                                          "\"GONE\" (FV/1, FV/2); \"AWAY\" (ZAK/1)")))
      << log.toStdString();
}

// The progress knows the rows of both registers before the first is written, and ends on
// all of them; a document of another month is not among them.
TEST_F(JpkVatFile, TheProgressKnowsEveryRowOfBothRegistersFirst) {
  // Two items at different rates still make one row of the register, so this invoice counts once.
  // With FV/2 and ZAK/1 the total is 3; FV/3 is sold in March and stays out.
  invoice(QStringLiteral("FV/1"), {}, {{"23", 100.0, 23.0}, {"8", 10.0, 0.8}});
  invoice(QStringLiteral("FV/2"), {}, {{"23", 100.0, 23.0}});
  invoice(QStringLiteral("FV/3"), {{"DATA_SP", date("2017-03-02")}}, {{"23", 100.0, 23.0}});
  purchase(QStringLiteral("ZAK/1"), {});

  generate(1);
  ASSERT_TRUE(lastResult);
  // Stops the test here, because front() and back() may not be called on an empty vector.
  ASSERT_FALSE(progressCalls.empty());
  EXPECT_EQ(progressCalls.front(), std::make_pair(qint64(0), qint64(3)));
  EXPECT_EQ(progressCalls.back(), std::make_pair(qint64(3), qint64(3)));

  generate(1, QStringLiteral("1449"), QStringLiteral("FIRMA"), QDate(2017, 4, 1), QDate(2017, 4, 30));
  ASSERT_TRUE(lastResult);
  // With nothing to write, the start and the end are still reported, both as 0 of 0, so whoever
  // shows the progress must cope with a total of zero. The comparison of the whole vector needs
  // generate() to begin progressCalls afresh for each file.
  EXPECT_EQ(progressCalls, (std::vector<std::pair<qint64, qint64>>{{0, 0}, {0, 0}}));
}

// A control character that came into a contractor's name or address (a paste, an order
// file) cannot stand in XML at all: the file is made without it, passes the schema, and the
// log names the document and the element that lost it.
TEST_F(JpkVatFile, ControlCharactersInPartyTextsAreLeftOutAndLoggedWithTheDocument) {
  // The character as it goes into the database, and the code by which the log is expected to name
  // it.
  struct Case {
    const char* what;
    QString character;
    QString code;
  };
  const Case cases[] = {{"start of heading", QString(QChar(0x01)), "U+0001"},
                        {"vertical tab", QString(QChar(0x0B)), "U+000B"},
                        {"unit separator", QString(QChar(0x1F)), "U+001F"},
                        {"escape", QString(QChar(0x1B)), "U+001B"}};
  int n = 0;
  for (const Case& c : cases) {
    // The contractors stay in the database from round to round, so each round needs an identifier
    // of its own; the document numbers follow the same counter.
    const QString ident = QStringLiteral("CTRL%1").arg(++n);
    const QString number = QStringLiteral("FV/C/%1").arg(n);
    // The character stands in the middle of a word, so the check can tell removal from
    // replacement: "Hurt" and "ownia" must join to "Hurtownia" with no blank between them.
    contractor(ident, {{"FIRMA", QStringLiteral("Hurt") + c.character + QStringLiteral("ownia")},
                       {"ULICA", QStringLiteral("Pol") + c.character + QStringLiteral("na")}});
    invoice(number, {{"ID_KONTRAHENTA", ident}}, {{"23", 100.0, 23.0}});
    purchase(QStringLiteral("ZAK/C/%1").arg(n), {{"ID_KONTRAHENTA", ident}});
    const QString text = generate(1);
    EXPECT_TRUE(lastResult) << c.what;
    EXPECT_FALSE(text.contains(c.character)) << c.what;
    EXPECT_EQ(schemaErrors(text, "JpkVat.xsd"), QString()) << c.what;
    const QString row = salesRow(text, number);
    EXPECT_TRUE(row.contains(QStringLiteral("<tns:NazwaKontrahenta>Hurtownia</tns:NazwaKontrahenta>")))
        << c.what << row.toStdString();
    const QString log = logLines().join(QLatin1Char('\n'));
    // The invoice lost the character in both its name and its address, and one line tells of both
    // elements. The second placeholder stands twice in the pattern, so the same code is filled in
    // for each.
    EXPECT_TRUE(log.contains(QStringLiteral("dokument %1: pominięto znaki, których plik XML nie może zawierać "
                                            "(NazwaKontrahenta: %2; AdresKontrahenta: %2)")
                                 .arg(number, c.code)))
        << c.what << log.toStdString();
    // The purchase has the same contractor, so it must get a log entry under its own number.
    EXPECT_TRUE(log.contains(QStringLiteral("dokument ZAK/C/%1: ").arg(n))) << c.what;
    // Clears the documents so that the next file holds just its own invoice and purchase. The
    // items go before the invoices they belong to.
    exec(QStringLiteral("DELETE FROM WYST_POZYCJE"));
    exec(QStringLiteral("DELETE FROM LUMENO"));
    exec(QStringLiteral("DELETE FROM ZAKUPOWE"));
  }
}
