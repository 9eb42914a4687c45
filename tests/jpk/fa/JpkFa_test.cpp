// JPK_FA files over the two invoice views, which a business database does not carry: the
// tests make them over tables of their own.

#include "JpkFixture.h"

namespace {

QString readExpected(const char* name) {
  QFile file(QStringLiteral(JPK_EXPECTED_DIR "/") + QLatin1String(name));
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The element of a Faktura or FakturaWiersz that holds the number.
QString element(const QString& text, const QString& tag, const QString& numberTag, const QString& number) {
  const qsizetype at = text.indexOf(QStringLiteral("<tns:%1>%2<").arg(numberTag, number));
  if (at < 0) return {};
  const qsizetype start = text.lastIndexOf(QStringLiteral("<tns:%1 ").arg(tag), at);
  return text.mid(start, text.indexOf(QStringLiteral("</tns:%1>").arg(tag), at) - start);
}

}  // namespace

class JpkFaFile : public JpkFixture {
 protected:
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
    work->commit();
    auto views = module->MainDatabase.newTransaction();
    module->MainDatabase.execute(QStringLiteral("CREATE VIEW V_JPK_FA AS SELECT * FROM T_JPK_FA"), {}, views.get());
    module->MainDatabase.execute(QStringLiteral("CREATE VIEW V_JPK_FA_POSITIONS AS SELECT * FROM T_JPK_FA_POS"), {},
                                 views.get());
    views->commit();
  }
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
  faItem(QStringLiteral("EUR/1"), 1, {});
  faInvoice(QStringLiteral("OTHER/1"), {{"ID_SPRZEDAWCY", "INNA"}});
  faInvoice(QStringLiteral("JAN/1"), {{"DATA_SPRZEDAZY", date("2017-01-31")}});

  const QString text = generate(0);
  EXPECT_TRUE(lastResult);
  EXPECT_EQ(shownTexts(), QStringList{message(76)});
  EXPECT_EQ(text, readExpected("jpk_fa_small.xml"));
  EXPECT_EQ(schemaErrors(text, "JpkFa.xsd"), QString());
}

TEST_F(JpkFaFile, InvoiceTypesKindsAndExemptions) {
  makeViews();
  faInvoice(QStringLiteral("MARZA/1"), {{"TYP", 5}, {"KWOTA_NETTO_STAWKA_23", 0.0}, {"KWOTA_VAT_STAWKA_23", 0.0}});
  faItem(QStringLiteral("MARZA/1"), 1, {{"TYP", 5}});
  faInvoice(QStringLiteral("OO/1"), {{"TYP", 7}, {"KWOTA_NETTO_STAWKA_0", 300.0}, {"KWOTA_NETTO_ZWOLNIENIE", 0.0}});
  faItem(QStringLiteral("OO/1"), 1, {{"TYP", 7}, {"STAWKA_VAT", "np."}});
  faInvoice(QStringLiteral("EXP/1"), {{"RODZAJ_LUMENO", " EXPO "}, {"TYP", 12}});
  faInvoice(QStringLiteral("ZW/1"), {{"KWOTA_NETTO_ZWOLNIENIE", 200.0}, {"TYP_ZWOLNIENIA", 1},
                                     {"PODSTAWA_ZWOLNIENIA", "art. 43 ust. 1 pkt 37"}});
  // Fifty grosze exempt are an exemption too.
  faInvoice(QStringLiteral("ZW/2"), {{"KWOTA_NETTO_ZWOLNIENIE", 0.5}, {"TYP_ZWOLNIENIA", 0},
                                     {"PODSTAWA_ZWOLNIENIA", "art. 113"}});
  faInvoice(QStringLiteral("KOR/1"), {{"RODZAJ_LUMENO", "KOREKTA"}, {"PRZYCZYNA_KOREKTY", "zwrot"},
                                      {"NR_KORYG", "FV/9"}, {"KWOTA_BRUTTO", -12.3}});
  faInvoice(QStringLiteral("ZAL/1"), {{"RODZAJ_LUMENO", "ZAL"}, {"ZAL_ZAPLATA", 615.0}, {"ZAL_PODATEK", 115.0}});
  // Quantities keep their decimals; an item of no quantity or no price is no row.
  faItem(QStringLiteral("ZW/1"), 1, {{"ILOSC", 1.2345}, {"STAWKA_VAT", "zw."}});
  faItem(QStringLiteral("ZW/1"), 2, {{"ILOSC", 0.0}});
  faItem(QStringLiteral("ZW/1"), 3, {{"NET_UNIT", 0.0}});

  const QString text = generate(0);
  ASSERT_TRUE(lastResult);
  EXPECT_EQ(schemaErrors(text, "JpkFa.xsd"), QString());

  const QString margin = element(text, "Faktura", "P_2A", "MARZA/1");
  EXPECT_FALSE(margin.contains(QStringLiteral("P_13_"))) << margin.toStdString();
  EXPECT_TRUE(margin.contains(QStringLiteral("<tns:P_106E_3>true</tns:P_106E_3>")));
  EXPECT_TRUE(margin.contains(QStringLiteral("<tns:P_106E_3A>procedura marży - dzieła sztuki</tns:P_106E_3A>")));
  EXPECT_FALSE(element(text, "FakturaWiersz", "P_2B", "MARZA/1").contains(QStringLiteral("P_12")));

  const QString reverse = element(text, "Faktura", "P_2A", "OO/1");
  EXPECT_TRUE(reverse.contains(QStringLiteral("<tns:P_13_6>300.00</tns:P_13_6>\n    <tns:P_13_7>0.00</tns:P_13_7>\n"
                                              "    <tns:P_15>")))
      << reverse.toStdString();
  EXPECT_FALSE(reverse.contains(QStringLiteral("P_13_1")));
  EXPECT_TRUE(reverse.contains(QStringLiteral("<tns:P_18>true</tns:P_18>")));
  EXPECT_TRUE(element(text, "FakturaWiersz", "P_2B", "OO/1").contains(QStringLiteral("<tns:P_12></tns:P_12>")));

  EXPECT_TRUE(element(text, "Faktura", "P_2A", "EXP/1").contains(QStringLiteral("<tns:RodzajFaktury>VAT<")));

  const QString exempt = element(text, "Faktura", "P_2A", "ZW/1");
  EXPECT_TRUE(exempt.contains(QStringLiteral("<tns:P_19>true</tns:P_19>\n    <tns:P_19A></tns:P_19A>\n"
                                             "    <tns:P_19B>art. 43 ust. 1 pkt 37</tns:P_19B>\n"
                                             "    <tns:P_19C></tns:P_19C>\n")))
      << exempt.toStdString();
  const QString fewGrosze = element(text, "Faktura", "P_2A", "ZW/2");
  EXPECT_TRUE(fewGrosze.contains(QStringLiteral("<tns:P_19>true</tns:P_19>\n    <tns:P_19A>art. 113</tns:P_19A>\n")))
      << fewGrosze.toStdString();

  const QString correction = element(text, "Faktura", "P_2A", "KOR/1");
  EXPECT_TRUE(correction.contains(QStringLiteral("<tns:RodzajFaktury>KOREKTA</tns:RodzajFaktury>\n"
                                                 "    <tns:PrzyczynaKorekty>zwrot</tns:PrzyczynaKorekty>\n"
                                                 "    <tns:NrFaKorygowanej>FV/9</tns:NrFaKorygowanej>\n")));
  EXPECT_FALSE(correction.contains(QStringLiteral("OkresFaKorygowanej")));
  EXPECT_TRUE(element(text, "Faktura", "P_2A", "ZAL/1")
                  .contains(QStringLiteral("<tns:ZALZaplata>615.00</tns:ZALZaplata>\n"
                                           "    <tns:ZALPodatek>115.00</tns:ZALPodatek>")));

  const QString item = element(text, "FakturaWiersz", "P_2B", "ZW/1");
  EXPECT_TRUE(item.contains(QStringLiteral("<tns:P_8B>1.234500</tns:P_8B>"))) << item.toStdString();
  EXPECT_TRUE(item.contains(QStringLiteral("<tns:P_12>zw</tns:P_12>")));
  EXPECT_EQ(text.count(QStringLiteral("<tns:P_2B>ZW/1<")), 1);
  EXPECT_TRUE(text.contains(QStringLiteral("<tns:LiczbaFaktur>7</tns:LiczbaFaktur>")));
  EXPECT_TRUE(text.contains(QStringLiteral("<tns:LiczbaWierszyFaktur>3</tns:LiczbaWierszyFaktur>")));
  EXPECT_TRUE(text.contains(QStringLiteral("<tns:WartoscWierszyFaktur>300.00</tns:WartoscWierszyFaktur>")));
}

TEST_F(JpkFaFile, WithoutTheViewsNoFileIsWritten) {
  const QString text = generate(0);
  EXPECT_EQ(text, QString());
  EXPECT_FALSE(lastResult);
  EXPECT_EQ(shownTexts(), QStringList{message(77)});
  EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("out.xml"))));
  EXPECT_TRUE(logLines().join(QLatin1Char('\n')).contains(QStringLiteral("CommonCode\\jpk\\JpkFa JpkFa::generateContent ")));
}
