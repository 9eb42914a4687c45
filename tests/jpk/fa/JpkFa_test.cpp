// JPK_FA files over the two invoice views, which a business database does not carry: the
// tests make them over tables of their own.

#include "JpkFixture.h"

namespace {

// Checks JPK_FA files from invoice rows in the database to the finished XML. A test first calls
// makeViews(), then adds rows with faInvoice() and faItem(), which are tied together by the
// invoice number alone, and then runs generate(0). The result is compared with a stored file,
// checked against a schema, or cut into blocks by element() and read by elementText(). Messages,
// log lines and progress calls gathered by the fixture show what the user and the log are told.
QString readExpected(const char* name) {
  QFile file(QStringLiteral(JPK_EXPECTED_DIR "/") + QLatin1String(name));
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The element of a Faktura or FakturaWiersz that holds the number.
QString element(const QString& text, const QString& tag, const QString& numberTag, const QString& number) {
  // The "<" after the number makes the match end there, so FV/1 does not find FV/1/2017.
  const qsizetype at = text.indexOf(QStringLiteral("<tns:%1>%2<").arg(numberTag, number));
  // An unknown number gives an empty text, so a test that looks for something missing first has to
  // know that the block was found.
  if (at < 0) return {};
  // Searches backwards for the nearest opening tag. The space after the name keeps Faktura from
  // matching FakturaWiersz, and requires that the element carries an attribute.
  const qsizetype start = text.lastIndexOf(QStringLiteral("<tns:%1 ").arg(tag), at);
  // The block ends before its closing tag. When an invoice has several item rows, this is the
  // first of them.
  return text.mid(start, text.indexOf(QStringLiteral("</tns:%1>").arg(tag), at) - start);
}

// The text of an element in a block, or "(none)" when the block has no such element.
QString elementText(const QString& block, const QString& tag) {
  // The closing bracket belongs to the search, so P_1 would not match P_12. An element with
  // attributes is not found this way.
  const QString open = QStringLiteral("<tns:%1>").arg(tag);
  const qsizetype at = block.indexOf(open);
  if (at < 0) return QStringLiteral("(none)");
  // The text runs from the end of the opening tag to the closing tag that follows it; an empty
  // element gives an empty text, which differs from "(none)".
  const qsizetype start = at + open.size();
  return block.mid(start, block.indexOf(QStringLiteral("</tns:%1>").arg(tag), start) - start);
}

}  // namespace

class JpkFaFile : public JpkFixture {
 protected:
  // Has to run once in a test before any row is added: a second call would fail on the existing
  // tables. Amounts at the rates default to 0, while exemption type and basis, correction and
  // advance columns stay NULL unless a test fills them.
  void makeViews() {
    auto work = module->MainDatabase.newTransaction();
    for (const char* sql :
         {"CREATE TABLE T_JPK_FA (DATA_WYST DATE, DATA_SP DATE, DATA_SPRZEDAZY DATE, NR_LUMENO VARCHAR(25), "
          "ID_SPRZEDAWCY VARCHAR(100), ID_KONTRAHENTA VARCHAR(100), KWOTA_NETTO_STAWKA_23 NUMERIC(18,2) DEFAULT 0, "
          "KWOTA_VAT_STAWKA_23 NUMERIC(18,2) DEFAULT 0, KWOTA_NETTO_STAWKA_8 NUMERIC(18,2) DEFAULT 0, "
          "KWOTA_VAT_STAWKA_8 NUMERIC(18,2) DEFAULT 0, KWOTA_NETTO_STAWKA_5 NUMERIC(18,2) DEFAULT 0, "
          "KWOTA_VAT_STAWKA_5 NUMERIC(18,2) DEFAULT 0, KWOTA_NETTO_NIEDOTYCZY NUMERIC(18,2) DEFAULT 0, "
          "KWOTA_NETTO_STAWKA_0 NUMERIC(18,2) DEFAULT 0, KWOTA_NETTO_ZWOLNIENIE NUMERIC(18,2) DEFAULT 0, "
          "KWOTA_BRUTTO NUMERIC(18,2) DEFAULT 0, WALUTA VARCHAR(10), TYP INTEGER DEFAULT 0, TYP_ZWOLNIENIA SMALLINT, "
          "PODSTAWA_ZWOLNIENIA VARCHAR(255), RODZAJ_LUMENO VARCHAR(20), PRZYCZYNA_KOREKTY VARCHAR(200), "
          "NR_KORYG VARCHAR(25), ZAL_ZAPLATA NUMERIC(18,2), ZAL_PODATEK NUMERIC(18,2))",
          "CREATE TABLE T_JPK_FA_POS (NR_LUMENO VARCHAR(25), LP INTEGER, NAZWA_TOWARU VARCHAR(1000), MIARA VARCHAR(10), "
          "ILOSC NUMERIC(18,4), NET_UNIT NUMERIC(18,4), NET NUMERIC(18,2), STAWKA_VAT VARCHAR(5), "
          "GROSS_UNIT NUMERIC(18,4), GROSS NUMERIC(18,2), TYP INTEGER DEFAULT 0)"})
      module->MainDatabase.execute(QString::fromLatin1(sql), {}, work.get());
    // The tables are committed before a second transaction makes the views, which select from
    // them.
    work->commit();
    auto views = module->MainDatabase.newTransaction();
    module->MainDatabase.execute(QStringLiteral("CREATE VIEW V_JPK_FA AS SELECT * FROM T_JPK_FA"), {}, views.get());
    module->MainDatabase.execute(QStringLiteral("CREATE VIEW V_JPK_FA_POSITIONS AS SELECT * FROM T_JPK_FA_POS"), {},
                                 views.get());
    views->commit();
  }
  // Gives a plain February invoice whose sums agree, 100.00 + 23.00 = 123.00, and lets extra
  // replace or add columns. The currency is stored as "zł", which a file in PLN must recognise as
  // its own. Changing one amount leaves the others as they are, so a test that needs sums that
  // agree has to pass them all.
  void faInvoice(const QString& number, const QVariantMap& extra) {
    insert(QStringLiteral("T_JPK_FA"), merged({{"NR_LUMENO", number},
                                               {"DATA_WYST", date("2017-02-10")},
                                               {"DATA_SP", date("2017-02-08")},
                                               {"DATA_SPRZEDAZY", date("2017-02-08")},
                                               {"ID_SPRZEDAWCY", "FIRMA"},
                                               {"ID_KONTRAHENTA", "K1"},
                                               {"KWOTA_NETTO_STAWKA_23", 100.0},
                                               {"KWOTA_VAT_STAWKA_23", 23.0},
                                               {"KWOTA_BRUTTO", 123.0},
                                               {"WALUTA", "zł"},
                                               {"TYP", 0},
                                               {"RODZAJ_LUMENO", "VAT"}},
                                              extra));
  }
  // The row agrees with the default invoice: 2 x 50.00 = 100.00 net and 2 x 61.50 = 123.00 gross.
  // Nothing checks that an invoice of that number exists, so the number has to be typed alike in
  // both calls.
  void faItem(const QString& number, int lp, const QVariantMap& extra) {
    insert(QStringLiteral("T_JPK_FA_POS"), merged({{"NR_LUMENO", number},
                                                   {"LP", lp},
                                                   {"NAZWA_TOWARU", "Usługa serwisowa"},
                                                   {"MIARA", "szt."},
                                                   {"ILOSC", 2.0},
                                                   {"NET_UNIT", 50.0},
                                                   {"GROSS_UNIT", 61.5},
                                                   {"NET", 100.0},
                                                   {"GROSS", 123.0},
                                                   {"STAWKA_VAT", "23"},
                                                   {"TYP", 0}},
                                                  extra));
  }
};

TEST_F(JpkFaFile, ASmallFileIsTheHandWrittenOneAndTakesTheSellersInvoicesInZloty) {
  makeViews();
  faInvoice(QStringLiteral("FV/1/2017"), {});
  faItem(QStringLiteral("FV/1/2017"), 1, {});
  // In euro, of another seller, sold in January: none of them in a PLN file of February.
  faInvoice(QStringLiteral("EUR/1"), {{"WALUTA", "EUR"}});
  // The euro invoice gets an item too, so the rows, their count and their total must leave it out
  // along with the invoice.
  faItem(QStringLiteral("EUR/1"), 1, {});
  faInvoice(QStringLiteral("OTHER/1"), {{"ID_SPRZEDAWCY", "INNA"}});
  // Only DATA_SPRZEDAZY is moved to January; the date of issue stays 10 February. The invoice must
  // still be left out, so DATA_SPRZEDAZY decides the month.
  faInvoice(QStringLiteral("JAN/1"), {{"DATA_SPRZEDAZY", date("2017-01-31")}});

  const QString text = generate(0);
  EXPECT_TRUE(lastResult);
  EXPECT_EQ(shownTexts(), QStringList{message(76)});
  // The whole text is compared, including indents and line breaks, so a change of layout means
  // changing the stored file as well.
  EXPECT_EQ(text, readExpected("jpk_fa_small.xml"));
  EXPECT_EQ(schemaErrors(text, "JpkFa.xsd"), QString());
  EXPECT_OFFICIAL_FA_SCHEMA_ACCEPTS(text);
}

TEST_F(JpkFaFile, InvoiceTypesKindsAndExemptions) {
  makeViews();
  // Type 5 is a margin invoice for works of art. The gross amount stays at 123.00 while net and
  // VAT at 23% are set to zero.
  faInvoice(QStringLiteral("MARZA/1"), {{"TYP", 5}, {"KWOTA_NETTO_STAWKA_23", 0.0}, {"KWOTA_VAT_STAWKA_23", 0.0}});
  faItem(QStringLiteral("MARZA/1"), 1, {{"TYP", 5}});
  // Type 7 is reverse charge. The default 100.00 net at 23% is left in the row on purpose: the
  // file must not show it, because the type decides which amounts are written.
  faInvoice(QStringLiteral("OO/1"), {{"TYP", 7}, {"KWOTA_NETTO_STAWKA_0", 300.0}, {"KWOTA_NETTO_ZWOLNIENIE", 0.0}});
  faItem(QStringLiteral("OO/1"), 1, {{"TYP", 7}, {"STAWKA_VAT", "np."}});
  // The kind is stored with spaces around it and has no counterpart of its own in the file, where
  // it becomes VAT.
  faInvoice(QStringLiteral("EXP/1"), {{"RODZAJ_LUMENO", " EXPO "}, {"TYP", 12}});
  // The exemption type picks the field for the basis: 0 goes to P_19A, 1 to P_19B and 2 to P_19C.
  faInvoice(QStringLiteral("ZW/1"), {{"KWOTA_NETTO_ZWOLNIENIE", 200.0}, {"TYP_ZWOLNIENIA", 1},
                                     {"PODSTAWA_ZWOLNIENIA", "art. 43 ust. 1 pkt 37"}});
  // Fifty grosze exempt are an exemption too.
  faInvoice(QStringLiteral("ZW/2"), {{"KWOTA_NETTO_ZWOLNIENIE", 0.5}, {"TYP_ZWOLNIENIA", 0},
                                     {"PODSTAWA_ZWOLNIENIA", "art. 113"}});
  // No invoice FV/9 exists in this test, so the period of the corrected invoice has to come from
  // somewhere else.
  faInvoice(QStringLiteral("KOR/1"), {{"RODZAJ_LUMENO", "KOREKTA"}, {"PRZYCZYNA_KOREKTY", "zwrot"},
                                      {"NR_KORYG", "FV/9"}, {"KWOTA_BRUTTO", -12.3}});
  faInvoice(QStringLiteral("ZAL/1"), {{"RODZAJ_LUMENO", "ZAL"}, {"ZAL_ZAPLATA", 615.0}, {"ZAL_PODATEK", 115.0}});
  // Quantities keep their decimals; an item of no quantity or no price is no row.
  faItem(QStringLiteral("ZW/1"), 1, {{"ILOSC", 1.2345}, {"STAWKA_VAT", "zw."}});
  // Items 2 and 3 each lack one thing, the quantity or the net unit price, so each condition is
  // shown to drop a row by itself.
  faItem(QStringLiteral("ZW/1"), 2, {{"ILOSC", 0.0}});
  faItem(QStringLiteral("ZW/1"), 3, {{"NET_UNIT", 0.0}});

  const QString text = generate(0);
  ASSERT_TRUE(lastResult);
  EXPECT_EQ(schemaErrors(text, "JpkFa.xsd"), QString());

  const QString margin = element(text, "Faktura", "P_2A", "MARZA/1");
  // The prefix covers all the P_13 amounts, so a margin invoice must not show a net amount at any
  // rate.
  EXPECT_FALSE(margin.contains(QStringLiteral("P_13_"))) << margin.toStdString();
  EXPECT_TRUE(margin.contains(QStringLiteral("<tns:P_106E_3>true</tns:P_106E_3>")));
  EXPECT_TRUE(margin.contains(QStringLiteral("<tns:P_106E_3A>procedura marży - dzieła sztuki</tns:P_106E_3A>")));
  // The item still carries the default rate "23" in the database; the margin type is what keeps it
  // out of the file.
  EXPECT_FALSE(element(text, "FakturaWiersz", "P_2B", "MARZA/1").contains(QStringLiteral("P_12")));

  const QString reverse = element(text, "Faktura", "P_2A", "OO/1");
  // P_13_7 is written as 0.00 here, so the rule that leaves out zero amounts does not apply to it.
  // The fragment runs on to P_15, which shows that nothing stands between them.
  EXPECT_TRUE(reverse.contains(QStringLiteral("<tns:P_13_6>300.00</tns:P_13_6>\n    <tns:P_13_7>0.00</tns:P_13_7>\n"
                                              "    <tns:P_15>")))
      << reverse.toStdString();
  EXPECT_FALSE(reverse.contains(QStringLiteral("P_13_1")));
  EXPECT_TRUE(reverse.contains(QStringLiteral("<tns:P_18>true</tns:P_18>")));
  // Reverse charge has no rate in the schema's list: the item has none.
  EXPECT_FALSE(element(text, "FakturaWiersz", "P_2B", "OO/1").contains(QStringLiteral("P_12")));

  EXPECT_TRUE(element(text, "Faktura", "P_2A", "EXP/1").contains(QStringLiteral("<tns:RodzajFaktury>VAT<")));

  const QString exempt = element(text, "Faktura", "P_2A", "ZW/1");
  // The basis stands in the field of its kind; the empty ones, which the schema refuses,
  // are left out.
  EXPECT_TRUE(exempt.contains(QStringLiteral("<tns:P_19>true</tns:P_19>\n"
                                             "    <tns:P_19B>art. 43 ust. 1 pkt 37</tns:P_19B>\n"
                                             "    <tns:P_20>")))
      << exempt.toStdString();
  // The amount is 0.50, which would become zero if it were cut to whole zloty; the exemption must
  // be recognised before any such rounding.
  const QString fewGrosze = element(text, "Faktura", "P_2A", "ZW/2");
  EXPECT_TRUE(fewGrosze.contains(QStringLiteral("<tns:P_19>true</tns:P_19>\n    <tns:P_19A>art. 113</tns:P_19A>\n")))
      << fewGrosze.toStdString();

  const QString correction = element(text, "Faktura", "P_2A", "KOR/1");
  // The corrected FV/9 is not among the seller's invoices: the period is the correction's
  // own month of sale.
  EXPECT_TRUE(correction.contains(QStringLiteral("<tns:RodzajFaktury>KOREKTA</tns:RodzajFaktury>\n"
                                                 "    <tns:PrzyczynaKorekty>zwrot</tns:PrzyczynaKorekty>\n"
                                                 "    <tns:NrFaKorygowanej>FV/9</tns:NrFaKorygowanej>\n"
                                                 "    <tns:OkresFaKorygowanej>2017-02</tns:OkresFaKorygowanej>\n")))
      << correction.toStdString();
  EXPECT_TRUE(element(text, "Faktura", "P_2A", "ZAL/1")
                  .contains(QStringLiteral("<tns:ZALZaplata>615.00</tns:ZALZaplata>\n"
                                           "    <tns:ZALPodatek>115.00</tns:ZALPodatek>")));

  const QString item = element(text, "FakturaWiersz", "P_2B", "ZW/1");
  // The database keeps four decimals and the file writes six, so 1.2345 becomes 1.234500.
  EXPECT_TRUE(item.contains(QStringLiteral("<tns:P_8B>1.234500</tns:P_8B>"))) << item.toStdString();
  // The full stop of "zw." is dropped, since the file writes the rate as "zw".
  EXPECT_TRUE(item.contains(QStringLiteral("<tns:P_12>zw</tns:P_12>")));
  // Three items were added to ZW/1 and a single row is left.
  EXPECT_EQ(text.count(QStringLiteral("<tns:P_2B>ZW/1<")), 1);
  // All seven invoices count, including EXP/1, ZW/2, KOR/1 and ZAL/1, which have no items.
  EXPECT_TRUE(text.contains(QStringLiteral("<tns:LiczbaFaktur>7</tns:LiczbaFaktur>")));
  // The rows left are those of MARZA/1, OO/1 and the first of ZW/1. The total below follows from
  // them: 3 x 100.00 net = 300.00.
  EXPECT_TRUE(text.contains(QStringLiteral("<tns:LiczbaWierszyFaktur>3</tns:LiczbaWierszyFaktur>")));
  EXPECT_TRUE(text.contains(QStringLiteral("<tns:WartoscWierszyFaktur>300.00</tns:WartoscWierszyFaktur>")));
  // Has to stay last: where the folder is absent the macro leaves the test, and checks after it
  // would not run.
  EXPECT_OFFICIAL_FA_SCHEMA_ACCEPTS(text);
}

// A month as an accountant meets it: buyers at home, in the Union and beyond it, a private
// buyer, rates the schema's list lacks, a correction of January's invoice, an advance,
// exemption, margin and reverse charge. The file is the one the Ministry accepts.
TEST_F(JpkFaFile, ARichMonthPassesTheMinistrysSchema) {
  makeViews();
  // A buyer outside the Union: the number is stored, yet the file must show neither a prefix nor a
  // NIP for it.
  contractor(QStringLiteral("US"), {{"FIRMA", "Acme Inc."}, {"NIP", "12-3456789"}, {"KRAJ", "USA"}, {"COUNTRY_CODE", "US"}});
  contractor(QStringLiteral("DE"), {{"FIRMA", "Müller GmbH"}, {"NIP", "DE123456789"}, {"KRAJ", "Niemcy"},
                                    {"COUNTRY_CODE", "DE"}});
  // Greece is GR as a country but EL as a prefix of VAT numbers, and the file must use EL.
  contractor(QStringLiteral("GR"), {{"FIRMA", "Alfa AE"}, {"NIP", "EL094259216"}, {"COUNTRY_CODE", "GR"}});
  // A private buyer has a surname and no company name or NIP, so the buyer's name must come from
  // the other column.
  contractor(QStringLiteral("PRYW"), {{"FIRMA", ""}, {"NAZWISKO", "Anna Kowalska"}, {"NIP", ""}});
  // Prefix, space and hyphens are typed into the NIP. The file must split them: PL in P_5A and
  // 5260001246 in P_5B.
  contractor(QStringLiteral("PLPREF"), {{"FIRMA", "Sklep"}, {"NIP", "PL 526-000-12-46"}});

  // Sold in January, so it is not in the February file itself. It is here for KOR/1 to find, and
  // needs no item.
  faInvoice(QStringLiteral("FV/1/01"), {{"DATA_SPRZEDAZY", date("2017-01-20")}, {"DATA_SP", date("2017-01-20")}});
  faInvoice(QStringLiteral("FV/1/2017"), {});
  faItem(QStringLiteral("FV/1/2017"), 1, {});
  faInvoice(QStringLiteral("EXP/1"), {{"ID_KONTRAHENTA", "US"}, {"RODZAJ_LUMENO", "EXPO"}, {"TYP", 12},
                                      {"KWOTA_NETTO_STAWKA_23", 0.0}, {"KWOTA_VAT_STAWKA_23", 0.0},
                                      {"KWOTA_NETTO_STAWKA_0", 500.0}, {"KWOTA_BRUTTO", 500.0}});
  faItem(QStringLiteral("EXP/1"), 1, {{"STAWKA_VAT", "0"}, {"NET", 500.0}, {"GROSS", 500.0}});
  faInvoice(QStringLiteral("WDT/1"), {{"ID_KONTRAHENTA", "DE"}, {"KWOTA_NETTO_STAWKA_23", 0.0},
                                      {"KWOTA_VAT_STAWKA_23", 0.0}, {"KWOTA_NETTO_NIEDOTYCZY", 1000.0},
                                      {"KWOTA_BRUTTO", 1000.0}});
  faItem(QStringLiteral("WDT/1"), 1, {{"STAWKA_VAT", "np."}});
  // "nd." is a second way of writing that no rate applies, beside "np." in the row above.
  faItem(QStringLiteral("WDT/1"), 2, {{"STAWKA_VAT", "nd."}});
  faInvoice(QStringLiteral("GR/1"), {{"ID_KONTRAHENTA", "GR"}});
  // The percent sign has to go: the file writes the rate as "8".
  faItem(QStringLiteral("GR/1"), 1, {{"STAWKA_VAT", "8%"}});
  faInvoice(QStringLiteral("PAR/1"), {{"ID_KONTRAHENTA", "PRYW"}});
  // A name made of spaces counts as empty, like the unit, and both elements must be left out.
  faItem(QStringLiteral("PAR/1"), 1, {{"STAWKA_VAT", "5"}, {"NAZWA_TOWARU", "  "}, {"MIARA", ""}});
  faInvoice(QStringLiteral("PL/1"), {{"ID_KONTRAHENTA", "PLPREF"}});
  faItem(QStringLiteral("PL/1"), 1, {{"STAWKA_VAT", "zw."}});
  faInvoice(QStringLiteral("OO/1"), {{"TYP", 7}, {"KWOTA_NETTO_STAWKA_0", 300.0}});
  faItem(QStringLiteral("OO/1"), 1, {{"TYP", 7}, {"STAWKA_VAT", "oo"}});
  // Unlike in the test before, the corrected invoice exists, so its month can be looked up. The
  // sums agree: -10.00 net and -2.30 VAT make -12.30.
  faInvoice(QStringLiteral("KOR/1"), {{"RODZAJ_LUMENO", "KOREKTA"}, {"PRZYCZYNA_KOREKTY", "rabat"},
                                      {"NR_KORYG", "FV/1/01"}, {"KWOTA_NETTO_STAWKA_23", -10.0},
                                      {"KWOTA_VAT_STAWKA_23", -2.3}, {"KWOTA_BRUTTO", -12.3}});
  // A correction has a negative price and a positive quantity: 2 x -5.00 = -10.00. A negative
  // price is not the same as no price.
  faItem(QStringLiteral("KOR/1"), 1, {{"NET_UNIT", -5.0}, {"NET", -10.0}, {"GROSS", -12.3}});
  faInvoice(QStringLiteral("ZAL/1"), {{"RODZAJ_LUMENO", "ZAL"}, {"ZAL_ZAPLATA", 615.0}, {"ZAL_PODATEK", 115.0}});
  faItem(QStringLiteral("ZAL/1"), 1, {});
  faInvoice(QStringLiteral("ZW/1"), {{"KWOTA_NETTO_ZWOLNIENIE", 200.0}, {"TYP_ZWOLNIENIA", 2},
                                     {"PODSTAWA_ZWOLNIENIA", "dyrektywa 2006/112/WE art. 132"}});
  faItem(QStringLiteral("ZW/1"), 1, {{"STAWKA_VAT", "zw"}});
  faInvoice(QStringLiteral("MARZA/1"), {{"TYP", 4}});
  faItem(QStringLiteral("MARZA/1"), 1, {{"TYP", 4}});

  const QString text = generate(0);
  // The messages are printed on failure because they tell why the file was refused.
  ASSERT_TRUE(lastResult) << shownTexts().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(schemaErrors(text, "JpkFa.xsd"), QString());

  // The buyer's EU prefix and Polish NIP, each "(none)" when left out.
  struct BuyerCase {
    const char* number;
    // The prefix is PL also for PAR/1, which has no number at all. EXP/1 is the one case without
    // any prefix.
    const char* prefix;
    // P_5B holds Polish numbers, so it is "(none)" for the German and Greek buyers although their
    // numbers are stored.
    const char* nip;
  } buyers[] = {{"FV/1/2017", "PL", "9876543210"}, {"EXP/1", "(none)", "(none)"}, {"WDT/1", "DE", "(none)"},
                {"GR/1", "EL", "(none)"},          {"PAR/1", "PL", "(none)"},      {"PL/1", "PL", "5260001246"}};
  for (const BuyerCase& c : buyers) {
    const QString invoice = element(text, "Faktura", "P_2A", c.number);
    // An empty block would read as "(none)" everywhere, and EXP/1 would then pass even if its
    // invoice were missing.
    ASSERT_FALSE(invoice.isEmpty()) << c.number;
    EXPECT_EQ(elementText(invoice, "P_5A"), QLatin1String(c.prefix)) << c.number;
    EXPECT_EQ(elementText(invoice, "P_5B"), QLatin1String(c.nip)) << c.number;
  }

  // The item's rate, "(none)" when left out.
  struct RateCase {
    const char* number;
    // element() gives the first row of an invoice, so WDT/1 stands here for "np."; its "nd." row
    // is covered by the schema check of the whole file. MARZA/1 has "23" in the database and still
    // no rate in the file.
    const char* rate;
  } rates[] = {{"EXP/1", "0"},         {"WDT/1", "(none)"}, {"GR/1", "8"},
               {"PAR/1", "5"},         {"PL/1", "zw"},      {"OO/1", "(none)"},
               {"ZW/1", "zw"},         {"MARZA/1", "(none)"}, {"FV/1/2017", "23"}};
  for (const RateCase& c : rates) {
    const QString item = element(text, "FakturaWiersz", "P_2B", c.number);
    ASSERT_FALSE(item.isEmpty()) << c.number;
    EXPECT_EQ(elementText(item, "P_12"), QLatin1String(c.rate)) << c.number;
  }
  // An item without a name or a unit leaves them out.
  const QString nameless = element(text, "FakturaWiersz", "P_2B", "PAR/1");
  // The row itself must still be there, since an item without a name and a unit is reported all
  // the same.
  EXPECT_FALSE(nameless.contains(QStringLiteral("P_7")) || nameless.contains(QStringLiteral("P_8A")))
      << nameless.toStdString();
  // The correction names the month of the corrected January invoice.
  EXPECT_TRUE(element(text, "Faktura", "P_2A", "KOR/1")
                  .contains(QStringLiteral("<tns:OkresFaKorygowanej>2017-01</tns:OkresFaKorygowanej>")));
  EXPECT_TRUE(element(text, "Faktura", "P_2A", "ZW/1")
                  .contains(QStringLiteral("<tns:P_19C>dyrektywa 2006/112/WE art. 132</tns:P_19C>")));
  EXPECT_OFFICIAL_FA_SCHEMA_ACCEPTS(text);
}

// The schema asks for at least one invoice and one item row: a month without them makes
// no file and says why, as a seller incomplete for the file does.
TEST_F(JpkFaFile, AMonthWithNothingToReportMakesNoFile) {
  struct Case {
    const char* what;
    // False leaves the month with January's invoice alone; true adds a February invoice with one
    // item.
    bool invoice;
    // Matters only when the invoice is added. Zero drops its single item row and so leaves an
    // invoice without rows.
    double quantity;
    // A part of the first message that differs between the two cases, so one reason cannot pass
    // for the other.
    const char* says;
  } cases[] = {{"no invoices", false, 0.0, "nie wystawił faktur"},
               {"no item with a quantity", true, 0.0, "nie mają pozycji"}};
  // Made once before the loop, as the tables cannot be created twice; each round empties them
  // instead.
  makeViews();
  for (const Case& c : cases) {
    exec(QStringLiteral("DELETE FROM T_JPK_FA_POS"));
    exec(QStringLiteral("DELETE FROM T_JPK_FA"));
    // January's invoice is outside the February file.
    faInvoice(QStringLiteral("JAN/1"), {{"DATA_SPRZEDAZY", date("2017-01-31")}});
    // This item has a quantity and a price, so the month alone keeps it out. Had the row check
    // ignored the month, the second case would find a row and write a file.
    faItem(QStringLiteral("JAN/1"), 1, {});
    if (c.invoice) {
      faInvoice(QStringLiteral("FV/1"), {});
      faItem(QStringLiteral("FV/1"), 1, {{"ILOSC", c.quantity}});
    }
    shown.clear();
    EXPECT_EQ(generate(0), QString()) << c.what;
    EXPECT_FALSE(lastResult) << c.what;
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("out.xml")))) << c.what;
    // The reason comes first and the general failure message 77 second, the same order as for an
    // incomplete seller.
    ASSERT_EQ(shownTexts().size(), 2) << c.what;
    EXPECT_TRUE(shownTexts()[0].contains(QString::fromUtf8(c.says))) << shownTexts()[0].toStdString();
    EXPECT_TRUE(shownTexts()[0].contains(QStringLiteral("JPK_FA"))) << c.what;
    EXPECT_EQ(shownTexts()[1], message(77)) << c.what;
  }
}

TEST_F(JpkFaFile, WithoutTheViewsNoFileIsWritten) {
  // makeViews() is left out on purpose, so reading the invoices fails. The user sees message 77
  // alone and the cause goes to the log under the method's name.
  const QString text = generate(0);
  EXPECT_EQ(text, QString());
  EXPECT_FALSE(lastResult);
  EXPECT_EQ(shownTexts(), QStringList{message(77)});
  EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("out.xml"))));
  EXPECT_TRUE(logLines().join(QLatin1Char('\n')).contains(QStringLiteral("CommonCode\\jpk\\JpkFa JpkFa::generateContent ")));
}

// The progress counts the invoices and every item row, also one without a quantity that
// the file leaves out, before the first is written.
TEST_F(JpkFaFile, TheProgressKnowsTheInvoicesAndTheirItemsFirst) {
  makeViews();
  faInvoice(QStringLiteral("FV/1"), {});
  faInvoice(QStringLiteral("FV/2"), {});
  faItem(QStringLiteral("FV/1"), 1, {});
  // Without a quantity this item is not written, but it still counts as a step.
  faItem(QStringLiteral("FV/1"), 2, {{"ILOSC", 0.0}});
  faItem(QStringLiteral("FV/2"), 1, {});

  generate(0);
  ASSERT_TRUE(lastResult);
  // Calling front() or back() on an empty list is undefined, so the test stops here if no progress
  // was reported.
  ASSERT_FALSE(progressCalls.empty());
  // Two invoices and three items make five steps. The first call already knows the total and
  // reports nothing done.
  EXPECT_EQ(progressCalls.front(), std::make_pair(qint64(0), qint64(5)));
  // The item left out has to advance the count too; otherwise the progress would end at 4 of 5.
  EXPECT_EQ(progressCalls.back(), std::make_pair(qint64(5), qint64(5)));
}

// The item name of the report (P_7) is where an order file's control character ends up: the
// file leaves it out, passes the schema and the log names the invoice and the element.
TEST_F(JpkFaFile, AControlCharacterInAnItemNameIsLeftOutAndLogged) {
  makeViews();
  faInvoice(QStringLiteral("FV/1"), {});
  // The text is joined from parts because "\x01B" in a single literal would be read as one
  // character, 0x1B.
  faItem(QStringLiteral("FV/1"), 1, {{"NAZWA_TOWARU", QStringLiteral("A") + QChar(0x01) + QStringLiteral("B")}});
  const QString text = generate(0);
  ASSERT_TRUE(lastResult);
  EXPECT_TRUE(element(text, QStringLiteral("FakturaWiersz"), QStringLiteral("P_2B"), QStringLiteral("FV/1"))
                  .contains(QStringLiteral("<tns:P_7>AB</tns:P_7>")))
      << text.toStdString();
  EXPECT_EQ(schemaErrors(text, "JpkFa.xsd"), QString());
  // The log gives the invoice number, the element and the code of the character, which is enough
  // to find the item in the database.
  EXPECT_TRUE(logLines().join(QLatin1Char('\n')).contains(QStringLiteral("dokument FV/1: pominięto znaki, których plik XML "
                                                                        "nie może zawierać (tns:P_7: U+0001)")));
}
