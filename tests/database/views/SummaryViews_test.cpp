// The document summary views read by the list printouts, the sales chart and the JPK
// purchase rows.

#include "ViewsFixture.h"

// Checks the summary views by writing a few documents and comparing the rows the views return with
// exact text. SetUp stores seller S1, contractor K1 and a hidden version of that contractor under
// other data, so a row's name and NIP show which record a view has read. A test adds its documents
// through sale, document and correction, which fill in default columns, and reads them back
// through viewRow or its short form summary. The expected texts pin the rules for currency
// conversion, for the parties shown and for corrections whose invoice is absent.
class SummaryViews : public ViewsFixture {
 protected:
  void SetUp() override {
    ViewsFixture::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function, so without this check the
    // inserts below would run with no opened copy of the template.
    if (HasFatalFailure()) return;
    insert(QStringLiteral("SPRZEDAWCY"), {{"IDENT", "S1"}, {"FIRMA", QStringLiteral("Zakład Łódź")}, {"NIP", "1111111111"}});
    insert(QStringLiteral("KONTRAHENCI"), {{"IDENT", "K1"}, {"FIRMA", QStringLiteral("Nowa Firma")}, {"NIP", "2222222222"}});
    insert(QStringLiteral("KONTRAHENCI"),
           {{"IDENT", "K1#old"}, {"FIRMA", QStringLiteral("Stara Firma Żółw")}, {"NIP", "3333333333"}, {"WIDOCZNY", 0}});
  }
  // Builds a plausible row whose amounts agree (100.00 + 23.00 = 123.00) at rate 1, so a test
  // names just the columns that matter to it. POZOSTALO defaults to 100.00, not to the gross, and
  // has to be given when a test needs the two equal.
  void document(const QString& table, const QString& number, const QVariantMap& extra) {
    QVariantMap v = {{QStringLiteral("NR_LUMENO"), number},
                     {QStringLiteral("ID_SPRZEDAWCY"), QStringLiteral("S1")},
                     {QStringLiteral("ID_KONTRAHENTA"), QStringLiteral("K1")},
                     {QStringLiteral("DATA_WYST"), date("2024-05-02")},
                     {QStringLiteral("DATA_SP"), date("2024-05-01")},
                     {QStringLiteral("NETTO"), 100.0},
                     {QStringLiteral("WARTOSCVAT"), 23.0},
                     {QStringLiteral("BRUTTO"), 123.0},
                     {QStringLiteral("POZOSTALO"), 100.0},
                     {QStringLiteral("ZAPLACONA"), 1},
                     {QStringLiteral("KURS"), 1.0}};
    // An entry in extra replaces the default of the same column or adds a new column; a null
    // QVariant replaces it too and is inserted as null.
    for (auto it = extra.begin(); it != extra.end(); ++it) v[it.key()] = it.value();
    insert(table, v);
  }
  void sale(const QString& number, const QVariantMap& extra) {
    QVariantMap v = extra;
    // Tests for the key and not for its value, so a caller can pass a null RODZAJ on purpose and
    // have it stay null, as X/1 does below.
    if (!v.contains(QStringLiteral("RODZAJ"))) v[QStringLiteral("RODZAJ")] = 0;
    document(QStringLiteral("LUMENO"), number, v);
  }
  // The correction's own number goes to NR_F_KORYG, while NR_LUMENO holds the number of the
  // corrected document, which need not exist. The views list the correction under its own number
  // in NR_LUMENO. Amounts have no defaults here: a test gives them as changes, negative for a
  // reduction.
  void correction(const QString& table, const QString& number, const QString& corrected, const QVariantMap& extra) {
    QVariantMap v = {{QStringLiteral("NR_F_KORYG"), number},
                     {QStringLiteral("NR_LUMENO"), corrected},
                     {QStringLiteral("RODZAJ_KOR"), QStringLiteral("F")},
                     {QStringLiteral("DATA_WYST"), date("2024-05-20")},
                     {QStringLiteral("DATA_PL"), date("2024-05-27")},
                     {QStringLiteral("KURS"), 1.0}};
    for (auto it = extra.begin(); it != extra.end(); ++it) v[it.key()] = it.value();
    insert(table, v);
  }
  // The columns come out as net, gross, VAT, remainder. Because viewRow answers "none" or
  // "several" unless exactly one row matches, a comparison with this text also proves that the
  // document is listed once.
  QString summary(const QString& view, const QString& number) {
    return viewRow(view, {"NR_LUMENO", "ID_KONTRAHENTA_DANE", "KWOTA_NETTO", "KWOTA_BRUTTO", "KWOTA_VAT", "POZOSTALO"},
                   QStringLiteral("NR_LUMENO = ?"), {number});
  }
};

TEST_F(SummaryViews, SalesDocumentsInPlnWithTheirRemainderLessCashReceipts) {
  sale(QStringLiteral("FV/A"), {{"ID_KONTRAHENTA2", ""}});
  // The stored net of 0 makes the source of the figure visible: reading it would print 0.00, while
  // 123.00 - 23.00 prints 100.00.
  sale(QStringLiteral("FV/B"), {{"LICZOD", "brutto"}, {"NETTO", 0.0}, {"ID_KONTRAHENTA2", "K1#old"}});
  // A rate of 4.2513: each product rounded on its own.
  sale(QStringLiteral("FV/C"), {{"KURS", 4.2513}, {"NETTO", 10.01}, {"WARTOSCVAT", 2.30}, {"BRUTTO", 12.31}});
  // Cash receipts of 20.37 and 30.15 leave 100.00 - 50.52.
  insert(QStringLiteral("KP"), {{"ID", "KP 1/2024"}, {"FAKTURA", "FV/A"}, {"KWOTA", 20.37}});
  // A second receipt for the same invoice shows that receipts are summed before they meet the
  // document; joined one by one they would give two rows, and viewRow would answer "several".
  insert(QStringLiteral("KP"), {{"ID", "KP 2/2024"}, {"FAKTURA", "FV/A"}, {"KWOTA", 30.15}});
  const QString view = QStringLiteral("V_ZESTAWIENIE_FAKTUR_VAT");
  // In the last check of this test the remainder is converted as well, 100.00 * 4.2513 = 425.13,
  // and the expected gross of 52.34 equals the rounded net plus the rounded VAT, 42.56 + 9.78.
  EXPECT_EQ(summary(view, QStringLiteral("FV/A")), "FV/A|K1|100.00|123.00|23.00|49.48");
  // Brutto-based: the net is gross less VAT (the stored net is not read).
  EXPECT_EQ(summary(view, QStringLiteral("FV/B")), "FV/B|K1#old|100.00|123.00|23.00|100.00");
  // r2(10.01 * 4.2513) = 42.56, r2(2.30 * 4.2513) = 9.78, r2(12.31 * 4.2513) = 52.33.
  EXPECT_EQ(summary(view, QStringLiteral("FV/C")), "FV/C|K1|42.56|52.34|9.78|425.13");
}

TEST_F(SummaryViews, ListShowsTheSellerForInternalKindsAndTheDataContractorOtherwise) {
  // ID_KONTRAHENTA still holds K1 by default, so the old name and NIP expected below can come only
  // through ID_KONTRAHENTA2.
  sale(QStringLiteral("FV/A"), {{"ID_KONTRAHENTA2", "K1#old"}});
  sale(QStringLiteral("WEW/1"), {{"RODZAJ", 3}});
  sale(QStringLiteral("RR/1"), {{"RODZAJ", 9}});
  sale(QStringLiteral("X/1"), {{"RODZAJ", QVariant()}});  // no kind: in neither branch
  // A correction of a document missing from LUMENO (an advance invoice): a summary row of
  // nulls, and no list row.
  correction(QStringLiteral("LUMENO_KORYG"), QStringLiteral("KOR/Z"), QStringLiteral("ZAL/9"),
             {{"NETTO", -10.0}, {"WARTOSCVAT", -2.3}, {"BRUTTO", -12.3}, {"RODZAJ_KOR", "T"}});
  const QString list = QStringLiteral("V_ZESTAWIENIE_FAKTUR_ALL");
  const QStringList columns = {"NR_LUMENO", "FIRMA", "NIP"};
  EXPECT_EQ(viewRow(list, columns, QStringLiteral("NR_LUMENO = 'FV/A'")), QStringLiteral("FV/A|Stara Firma Żółw|3333333333"));
  EXPECT_EQ(viewRow(list, columns, QStringLiteral("NR_LUMENO = 'WEW/1'")), QStringLiteral("WEW/1|Zakład Łódź|1111111111"));
  EXPECT_EQ(viewRow(list, columns, QStringLiteral("NR_LUMENO = 'RR/1'")), QStringLiteral("RR/1|Zakład Łódź|1111111111"));
  EXPECT_EQ(viewRow(list, columns, QStringLiteral("NR_LUMENO = 'X/1'")), "none");
  EXPECT_EQ(viewRow(list, columns, QStringLiteral("NR_LUMENO = 'KOR/Z'")), "none");
  // What the view takes from the corrected document is null here, the net included, although the
  // correction carries -10.00 of its own. DATA_SP is still filled, as it comes from the
  // correction's issue date.
  EXPECT_EQ(viewRow(QStringLiteral("V_ZESTAWIENIE_FKTR_KORYGUJACYCH"),
                    {"NR_LUMENO", "ID_SPRZEDAWCY", "RODZAJ", "KWOTA_NETTO", "DATA_SP"}, QStringLiteral("NR_LUMENO = 'KOR/Z'")),
            "KOR/Z|null|null|null|2024-05-20");
}

// The corrected invoice was issued to the purchaser's data as they stood then (a hidden
// version); the correction is listed with that name and NIP, not the purchaser's current ones.
TEST_F(SummaryViews, SalesCorrectionIsTheChangeIncludingTheChangeOfRate) {
  sale(QStringLiteral("FV/E"), {{"KURS", 4.0}, {"NETTO", 1000.0}, {"WARTOSCVAT", 230.0}, {"BRUTTO", 1230.0},
                                {"ID_KONTRAHENTA2", "K1#old"}});
  // Converting the change alone would give 100 * 4.10 = 410.00 net; the other 100.00 of the
  // expected 510.00 is the old net of 1000 revalued from 4.00 to 4.10.
  correction(QStringLiteral("LUMENO_KORYG"), QStringLiteral("KOR/E"), QStringLiteral("FV/E"),
             {{"KURS", 4.10}, {"NETTO", 100.0}, {"WARTOSCVAT", 23.0}, {"BRUTTO", 123.0}});
  // 1100 * 4.10 - 1000 * 4.00 = 510.00; 253 * 4.10 - 230 * 4.00 = 117.30; 1353 * 4.10 - 1230 * 4.00 = 627.30.
  EXPECT_EQ(summary(QStringLiteral("V_ZESTAWIENIE_FKTR_KORYGUJACYCH"), QStringLiteral("KOR/E")),
            "KOR/E|K1#old|510.00|627.30|117.30|627.30");
  // The id stays K1 while name and NIP come from K1#old, so the id column alone does not tell
  // whose data is printed. RODZAJ 0 is the invoice's kind, since the correction row sets none, and
  // DATA_SP is the correction's issue date, not the invoice's 2024-05-01.
  EXPECT_EQ(viewRow(QStringLiteral("V_ZESTAWIENIE_FAKTUR_ALL"),
                    {"ID_KONTRAHENTA", "KWOTA_NETTO", "RODZAJ", "DATA_SP", "FIRMA", "NIP"},
                    QStringLiteral("NR_LUMENO = 'KOR/E'")),
            QStringLiteral("K1|510.00|0|2024-05-20|Stara Firma Żółw|3333333333"));
}

TEST_F(SummaryViews, PurchasesAndTheirCorrectionsAtTheirOwnRate) {
  document(QStringLiteral("ZAKUPOWE"), QStringLiteral("Z/1"),
           {{"LICZOD", "brutto"}, {"ZAMOWIENIE", "FV 7/2024"}, {"POZOSTALO", 123.0}, {"ZDARZENIE", "Zakup materiałów"}});
  // The row has no ZAMOWIENIE, ZDARZENIE or seller of its own, so those values in the expected
  // text must come from Z/1.
  correction(QStringLiteral("LUMENO_KORYG_RR"), QStringLiteral("ZK/1"), QStringLiteral("Z/1"),
             {{"NETTO", -20.0}, {"WARTOSCVAT", -4.6}, {"BRUTTO", -24.6}});
  // No purchase BRAK is stored. Unlike the sales summary, which gives nulls in this case, the
  // purchase view still shows the amounts, here at rate 2: -20.00 becomes -40.00 and -24.60
  // becomes -49.20.
  correction(QStringLiteral("LUMENO_KORYG_RR"), QStringLiteral("ZK/2"), QStringLiteral("BRAK"),
             {{"KURS", 2.0}, {"NETTO", -20.0}, {"WARTOSCVAT", -4.6}, {"BRUTTO", -24.6}, {"LICZOD", "brutto"}});
  const QString view = QStringLiteral("V_ZESTAWIENIE_FAKTUR_ZAK");
  const QStringList columns = {"NR_LUMENO", "ZAMOWIENIE", "ID_SPRZEDAWCY", "KWOTA_NETTO", "KWOTA_BRUTTO",
                               "KWOTA_VAT", "POZOSTALO", "DATA_SPRZEDAZY", "ZDARZENIE"};
  // A purchase shows its stored sale date, 2024-05-01, and its stored remainder; the two
  // corrections below show their issue date, and their gross as the remainder.
  EXPECT_EQ(viewRow(view, columns, QStringLiteral("NR_LUMENO = 'Z/1'")),
            QStringLiteral("Z/1|FV 7/2024|S1|100.00|123.00|23.00|123.00|2024-05-01|Zakup materiałów"));
  // The corrected invoice is brutto-based: net = gross change less VAT change.
  EXPECT_EQ(viewRow(view, columns, QStringLiteral("NR_LUMENO = 'ZK/1'")),
            QStringLiteral("ZK/1|FV 7/2024|S1|-20.00|-24.60|-4.60|-24.60|2024-05-20|Zakup materiałów"));
  // Missing invoice: its own amounts, net-based (the correction's own LICZOD is not asked).
  EXPECT_EQ(viewRow(view, columns, QStringLiteral("NR_LUMENO = 'ZK/2'")),
            "ZK/2|null|null|-40.00|-49.20|-9.20|-49.20|2024-05-20|null");
}
