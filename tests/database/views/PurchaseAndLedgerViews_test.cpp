// The VAT purchase register and the tax ledger (PKPiR) against hand-computed rows.

#include "ViewsFixture.h"

// Stores purchases, sales, advances, corrections and plain ledger entries, then compares rows of
// the purchase register and the ledger view with strings worked out by hand. The helpers fill a
// map of default columns, let the test override some, and insert the result; the lookups then
// fetch a view row by the number the view shows, which for a purchase can differ from the number
// it was stored under. Register amounts are compared to two decimals and ledger amounts to four.
class PurchaseAndLedgerViews : public ViewsFixture {
 protected:
  void purchase(const QString& number, const QVariantMap& extra) {
    QVariantMap v = {{QStringLiteral("NR_LUMENO"), number},
                     {QStringLiteral("ID_SPRZEDAWCY"), QStringLiteral("S1")},
                     {QStringLiteral("ID_KONTRAHENTA"), QStringLiteral("K1")},
                     {QStringLiteral("DATA_WYST"), date("2017-06-01")},
                     {QStringLiteral("NETTO"), 100.0},
                     {QStringLiteral("WARTOSCVAT"), 23.0},
                     {QStringLiteral("BRUTTO"), 123.0},
                     {QStringLiteral("KURS"), 1.0},
                     {QStringLiteral("ZDARZENIE"), QStringLiteral("Zakup materiałów")},
                     {QStringLiteral("KOL"), QStringLiteral("10")}};
    // Assigning through the key replaces a default and adds a column the defaults lack, so a test
    // names just what differs from the 100 + 23 = 123 document.
    for (auto it = extra.begin(); it != extra.end(); ++it) v[it.key()] = it.value();
    insert(QStringLiteral("ZAKUPOWE"), v);
  }
  // The table is a parameter because purchase corrections (LUMENO_KORYG_RR) and sales corrections
  // (LUMENO_KORYG) take the same header columns. The header amounts are changes, not new totals:
  // -20.00 net, -4.60 VAT, -24.60 gross. No seller, event or KOL is stored here, so what the
  // ledger shows for them comes from the corrected document.
  void correction(const QString& table, const QString& number, const QString& corrected, const QVariantMap& extra) {
    QVariantMap v = {{QStringLiteral("NR_F_KORYG"), number},
                     {QStringLiteral("NR_LUMENO"), corrected},
                     {QStringLiteral("RODZAJ_KOR"), QStringLiteral("F")},
                     {QStringLiteral("DATA_WYST"), date("2017-06-20")},
                     {QStringLiteral("NETTO"), -20.0},
                     {QStringLiteral("WARTOSCVAT"), -4.6},
                     {QStringLiteral("BRUTTO"), -24.6},
                     {QStringLiteral("KURS"), 1.0}};
    for (auto it = extra.begin(); it != extra.end(); ++it) v[it.key()] = it.value();
    insert(table, v);
  }
  // For a purchase the number to pass is the supplier's one from ZAMOWIENIE when that is filled
  // in, otherwise the purchase's own.
  QString ledger(const QString& number) {
    return viewRow(QStringLiteral("V_PKPIR"), {"NR_LUMENO", "IDENT_SPRZEDAWCY", "KWOTA_NETTO", "ZDARZENIE", "KOL"},
                   QStringLiteral("NR_LUMENO = ?"), {number});
  }
  // IDENT is selected beside NR_LUMENO so that the expected string proves both the own number and
  // the one shown to the reader.
  QString purchaseRegister(const QString& number) {
    return viewRow(QStringLiteral("V_REJESTR_FAKTUR_ZAK_ALL"),
                   QStringList{QStringLiteral("IDENT"), QStringLiteral("NR_LUMENO"), QStringLiteral("DATA_WYST")} +
                       registerAmounts(),
                   QStringLiteral("NR_LUMENO = ?"), {number});
  }
};

TEST_F(PurchaseAndLedgerViews, PurchaseRegisterShowsTheSuppliersNumberAndConvertsEveryAmount) {
  purchase(QStringLiteral("12/2017"),
           {{"ZAMOWIENIE", "FV 345/2017"}, {"KURS", 4.30}, {"NETTO", 150.0}, {"WARTOSCVAT", 33.0}, {"BRUTTO", 183.0}});
  item(QStringLiteral("POZYCJE_ZAK"), QStringLiteral("NR_LUMENO"), QStringLiteral("12/2017"), 1, QStringLiteral("23"),
       "100", "23", "123");
  // Rate 7 has no column of its own and lands in the X columns. Its VAT of 10 is deliberately not
  // 7 % of 50: a view that computed it would give 3.50 * 4.30 = 15.05 instead of 43.00.
  item(QStringLiteral("POZYCJE_ZAK"), QStringLiteral("NR_LUMENO"), QStringLiteral("12/2017"), 2, QStringLiteral("7"),
       "50", "10", "60");
  // An empty ZAMOWIENIE makes the view fall back to the own number, so IDENT and NR_LUMENO are
  // equal in the expected row.
  purchase(QStringLiteral("13/2017"), {{"ZAMOWIENIE", ""}});
  item(QStringLiteral("POZYCJE_ZAK"), QStringLiteral("NR_LUMENO"), QStringLiteral("13/2017"), 1, QStringLiteral("23"),
       "100", "23", "123");

  // The VAT of another rate is converted at the rate too: r2(10.00 * 4.30) = 43.00.
  EXPECT_EQ(purchaseRegister(QStringLiteral("FV 345/2017")),
            "12/2017|FV 345/2017|2017-06-01|786.90|141.90|430.00|0.00|0.00|0.00|0.00|0.00|215.00|98.90|0.00|0.00|43.00");
  EXPECT_EQ(purchaseRegister(QStringLiteral("13/2017")),
            "13/2017|13/2017|2017-06-01|123.00|23.00|100.00|0.00|0.00|0.00|0.00|0.00|0.00|23.00|0.00|0.00|0.00");
  // Net of the header at its rate: 150.00 * 4.30 = 645.0000.
  EXPECT_EQ(ledger(QStringLiteral("FV 345/2017")), QStringLiteral("FV 345/2017|S1|645.0000|Zakup materiałów|10"));
  EXPECT_EQ(ledger(QStringLiteral("13/2017")), QStringLiteral("13/2017|S1|100.0000|Zakup materiałów|10"));
}

TEST_F(PurchaseAndLedgerViews, PurchaseCorrectionIsTheDifferenceToTheCorrectedInvoice) {
  purchase(QStringLiteral("13/2017"), {{"ZAMOWIENIE", "FV 9/2017"}});
  item(QStringLiteral("POZYCJE_ZAK"), QStringLiteral("NR_LUMENO"), QStringLiteral("13/2017"), 1, QStringLiteral("23"),
       "100", "23", "123");
  correction(QStringLiteral("LUMENO_KORYG_RR"), QStringLiteral("KRR/1"), QStringLiteral("13/2017"),
             {{"ZAMOWIENIE", "FK 9"}});
  // Correction items hold the state after the correction, so the register subtracts the old item:
  // 80 - 100 = -20.00 net and 18.40 - 23.00 = -4.60 VAT.
  item(QStringLiteral("WYST_POZYCJE_KORYG_RR"), QStringLiteral("NR_F_KORYG"), QStringLiteral("KRR/1"), 1,
       QStringLiteral("23"), "80", "18.40", "98.40");
  // This one has no items, which the ledger does not need: it works from the header, here -24.60 -
  // (-4.60) = -20.00.
  correction(QStringLiteral("LUMENO_KORYG_RR"), QStringLiteral("KRR/2"), QStringLiteral("13/2017"),
             {{"LICZOD", "brutto"}, {"ZAMOWIENIE", ""}});
  // No purchase is stored under BRAK, so there is nothing to take the seller, event or KOL from.
  correction(QStringLiteral("LUMENO_KORYG_RR"), QStringLiteral("KRR/3"), QStringLiteral("BRAK"), {});

  EXPECT_EQ(purchaseRegister(QStringLiteral("FK 9")),
            "13/2017|FK 9|2017-06-20|-24.60|-4.60|-20.00|0.00|0.00|0.00|0.00|0.00|0.00|-4.60|0.00|0.00|0.00");
  EXPECT_EQ(ledger(QStringLiteral("FK 9")), QStringLiteral("FK 9|S1|-20.0000|Zakup materiałów|10"));
  // Brutto-based: gross change less VAT change, each product rounded first.
  EXPECT_EQ(ledger(QStringLiteral("KRR/2")), QStringLiteral("KRR/2|S1|-20.0000|Zakup materiałów|10"));
  // The row stays in the ledger even though its corrected document is absent; the amount becomes
  // null together with the fields taken from that document.
  EXPECT_EQ(ledger(QStringLiteral("KRR/3")), "KRR/3|null|null|null|null");
}

TEST_F(PurchaseAndLedgerViews, LedgerTakesSalesEntriesCorrectionsAndFinalAdvances) {
  insert(QStringLiteral("LUMENO"), {{"NR_LUMENO", "FV/5"}, {"RODZAJ", 0}, {"ID_SPRZEDAWCY", "S1"}, {"ID_KONTRAHENTA", "K1"},
                                    {"DATA_WYST", date("2017-06-02")}, {"NETTO", 100.0}, {"WARTOSCVAT", 23.0},
                                    {"BRUTTO", 123.0}, {"KURS", 1.0}, {"ZDARZENIE", "Sprzedaż"}, {"KOL", "7"}});
  // Stored without an event or KOL, which is why its correction KOR/E shows null for both.
  insert(QStringLiteral("LUMENO"), {{"NR_LUMENO", "FV/E"}, {"RODZAJ", 0}, {"ID_SPRZEDAWCY", "S1"}, {"NETTO", 1000.0},
                                    {"WARTOSCVAT", 230.0}, {"BRUTTO", 1230.0}, {"KURS", 4.0}});
  // The two advances differ only in number and KONCOWA, so that flag alone decides that ZAL/F is
  // in the ledger and ZAL/N is not.
  for (const auto& [number, last] : {std::pair{"ZAL/F", 1}, std::pair{"ZAL/N", 0}})
    insert(QStringLiteral("LUMENO_ZAL"), {{"NR_F_ZAL", QLatin1String(number)}, {"ID_SPRZEDAWCY", "S1"},
                                          {"DATA_WYST", date("2017-06-03")}, {"NETTO", 1000.0}, {"WARTOSCVAT", 230.0},
                                          {"BRUTTO", 1230.0}, {"KURS", 1.0}, {"KONCOWA", last}, {"ZDARZENIE", "Zaliczka"},
                                          {"KOL", "7"}});
  const QString koryg = QStringLiteral("LUMENO_KORYG");
  correction(koryg, QStringLiteral("KOR/5"), QStringLiteral("FV/5"), {{"LICZOD", "brutto"}});
  // The correction has a rate of its own, so the old and new values are converted separately:
  // (1000 + 100) * 4.10 - 1000 * 4.00 = 4510 - 4000 = 510.0000. Converting just the change would
  // give 410.
  correction(koryg, QStringLiteral("KOR/E"), QStringLiteral("FV/E"),
             {{"KURS", 4.10}, {"NETTO", 100.0}, {"WARTOSCVAT", 23.0}, {"BRUTTO", 123.0}});
  // Kind T points the correction at an advance invoice, so the number is looked up in LUMENO_ZAL
  // rather than LUMENO.
  correction(koryg, QStringLiteral("KOR/T"), QStringLiteral("ZAL/F"), {{"RODZAJ_KOR", "T"}, {"LICZOD", "brutto"}});
  correction(koryg, QStringLiteral("KOR/N"), QStringLiteral("ZAL/N"), {{"RODZAJ_KOR", "T"}});
  // Two equal ledger entries are two rows of the ledger.
  for (int id : {1, 2})
    insert(QStringLiteral("KSIEGA"), {{"NR_KSIEGA", QString::number(id)}, {"NR_DOKUMENTU", "K/1"}, {"ID_SPRZEDAWCY", "S1"},
                                      {"DATA_WYST", date("2017-06-05")}, {"KWOTA", 150.1234}, {"ZDARZENIE", "Lista płac"},
                                      {"KOL", "12"}});

  EXPECT_EQ(ledger(QStringLiteral("FV/5")), QStringLiteral("FV/5|S1|100.0000|Sprzedaż|7"));
  EXPECT_EQ(ledger(QStringLiteral("KOR/5")), QStringLiteral("KOR/5|S1|-20.0000|Sprzedaż|7"));
  EXPECT_EQ(ledger(QStringLiteral("KOR/E")), "KOR/E|S1|510.0000|null|null");
  EXPECT_EQ(ledger(QStringLiteral("ZAL/F")), QStringLiteral("ZAL/F|S1|1000.0000|Zaliczka|7"));
  EXPECT_EQ(ledger(QStringLiteral("KOR/T")), QStringLiteral("KOR/T|S1|-20.0000|Zaliczka|7"));
  EXPECT_EQ(ledger(QStringLiteral("ZAL/N")), "none");
  // A correction follows its advance: as ZAL/N is not final, its correction stays out as well.
  EXPECT_EQ(ledger(QStringLiteral("KOR/N")), "none");
  // The entries differ only in NR_KSIEGA, which the view does not show, so combining the sources
  // in a way that removes duplicates would lose one of them and understate the ledger.
  EXPECT_EQ(viewRows(QStringLiteral("V_PKPIR"), {"NR_LUMENO", "KWOTA_NETTO", "KOL"}, QStringLiteral("NR_LUMENO = 'K/1'")),
            QStringList({"K/1|150.1234|12", "K/1|150.1234|12"}));
}
