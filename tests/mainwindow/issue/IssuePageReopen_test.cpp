// Reopening stored documents and service orders into the issue tab over the shipped
// database: what each kind brings back, the items, the tab's own settings, the payment
// preset, advance chains, corrections and the failures.

#include "IssueTabFixture.h"

#include "database/TFormDatabase.h"
#include "documents/parts/DecimalPlaces.h"
#include "records/classification/CodeTables.h"

#include <QPlainTextEdit>
#include <QTabWidget>

#include <functional>

namespace {

class IssuePageReopenTest : public IssueTabFixture {
 protected:
  void SetUp() override {
    IssueTabFixture::SetUp();
    startWindow();
  }
  void TearDown() override {
    setDecimalPlaces(2);
    IssueTabFixture::TearDown();
  }

  // One item row of a stored document: (table, key column, number, LP, name, quantity, gross).
  void storeItem(const char* table, const char* key, const QString& number, int lp, const QString& name,
                 double quantity, double gross) {
    const double net = gross / 1.23;
    exec(QStringLiteral("INSERT INTO %1 (%2, LP, NAZWA, ILOSC, VAT, JM, NETTO, NETTO_JEDN, KWOTAVAT, BRUTTO, PKWIU, "
                        "KLASA, RABATPR) VALUES (?, ?, ?, ?, '23', 'szt.', ?, ?, ?, ?, '', '', 0)")
             .arg(QLatin1String(table), QLatin1String(key)),
         {number, lp, name, quantity, net, quantity == 0 ? net : net / quantity, gross - net, gross});
  }
  void storeSalesInvoice(const QString& number, const QString& extra = {}) {
    exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, RODZAJ, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST, DATA_PL, "
                        "DATA_SP, TERMIN_PL, FORMA_PL, MIEJSCE_WYST, WPLACONO, UWAGI, DODATKOWYTEKST) VALUES "
                        "(?, 0, 'SERWIS', 'ZGODA', '2017-03-10', '2017-03-24', '2017-03-09', '14 dni', 'przelewem', "
                        "'Gdańsk', 50, 'Dziękujemy za zakupy', ?)"),
         {number, extra});
  }
  bool reopen(int subTab, const QString& number, bool interactive = true) {
    return tab->reopenStoredDocument(subTab, number, interactive);
  }
  QString kindShown() const { return box("comboRodzaj")->currentText(); }
  // The kind box shows the kind's name when this edition offers it; none otherwise.
  QString kindOffered(int code) const {
    const QString name = documentTypeName(code);
    return box("comboRodzaj")->findText(name) >= 0 ? name : QString();
  }
  QString numberShown() const { return edit("edtWystawNumerDokumentu")->text(); }
  QString memo(const char* name) const { return control<QPlainTextEdit>(name)->toPlainText(); }
  bool ticked(const char* name) const { return button(name)->isChecked(); }
};

// What each kind brings back at a glance: its number and kind, and a field or two that only
// its own steps read.
TEST_F(IssuePageReopenTest, EachKindComesBackWithItsOwnFields) {
  const struct Case {
    int subTab;
    QStringList stored;
    const char* number;
    int kind;
    std::function<void()> check;
  } cases[] = {
      {0, {}, "FV 1/03/2017", 0,
       [this] {
         EXPECT_EQ(edit("ED_MiejscWyst")->text(), QStringLiteral("Gdańsk"));
         EXPECT_EQ(memo("edtWystawUwagi"), QStringLiteral("Dziękujemy za zakupy"));
         EXPECT_EQ(picker("DateTimePicker3")->date(), QDate(2017, 3, 9));
         EXPECT_EQ(edit("edtWystawWplacono")->text(), QStringLiteral("50,00"));
       }},
      {1,
       {"INSERT INTO ZBIORCZE (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST, DATA_PL, NAGLOWEK) VALUES "
        "('WZ 1/2017', 'SERWIS', 'ZGODA', '2017-03-10', '2017-03-10', 'Wydanie na budowę')"},
       "WZ 1/2017", 16, [this] { EXPECT_EQ(box("cbWydanie")->currentText(), QStringLiteral("Wydanie na budowę")); }},
      {2,
       {"INSERT INTO LUMENO_PROFORMA (NR_F_PROFORMA, RODZAJ, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST, DATA_PL, "
        "WAGA, WARUNKI) VALUES ('PRO 1/2017', 0, 'SERWIS', 'ZGODA', '2017-03-10', '2017-03-10', '12 kg', 'FCA')"},
       "PRO 1/2017", 0,
       [this] {
         EXPECT_TRUE(ticked("checkProforma"));
         EXPECT_EQ(edit("DB_Waga")->text(), QStringLiteral("12 kg"));
         EXPECT_EQ(edit("DB_Warunki")->text(), QStringLiteral("FCA"));
       }},
      {3,
       {"INSERT INTO ZAKUPOWE (NR_LUMENO, RODZAJ, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST, DATA_PL, WPLACONO, UWAGI) "
        "VALUES ('RR 7/2017', 33, 'SERWIS', 'ZGODA', '2017-03-10', '2017-03-10', 20, 'Skup zboża')"},
       "RR 7/2017", 33,
       [this] {
         EXPECT_TRUE(ticked("checkRR"));
         EXPECT_EQ(memo("edtWystawUwagi"), QStringLiteral("Skup zboża"));
       }},
      {6,
       {"INSERT INTO LUMENO_EXPO (NR_F_EXPO, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST, DATA_PL, DATA_SP, WAGA, "
        "WARUNKI, MIEJSCE_WYST) VALUES ('EXP 1/2017', 'SERWIS', 'ZGODA', '2017-03-01', '2017-03-20', '2017-02-27', "
        "'40 kg', 'DAP', 'Gdynia')"},
       "EXP 1/2017", 12,
       [this] {
         EXPECT_EQ(picker("dtWystawDataWystawienia")->date(), QDate(2017, 3, 1));
         EXPECT_EQ(picker("DateTimePicker3")->date(), QDate(2017, 2, 27)) << "the stored delivery date";
         EXPECT_EQ(edit("DB_Warunki")->text(), QStringLiteral("DAP"));
       }},
      {9,
       {"INSERT INTO LUMENO_ZAGR (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST, DATA_PL, KRAJ, ITYPGB, "
        "DODATKOWYTEKST) VALUES ('INV 1/2017', 'SERWIS', 'ZGODA', '2017-03-10', '2017-03-10', 2, 1, 'Thank you')"},
       "INV 1/2017", 31,
       [this] {
         EXPECT_EQ(box("cbbTypZagraniczne")->currentText(), QStringLiteral("Irlandia"));
         EXPECT_EQ(box("cbbWystawRodzajIrlandia")->currentText(), QStringLiteral("rachunek"));
         EXPECT_EQ(memo("ED_Tekst"), QStringLiteral("Thank you"));
       }},
  };
  storeSalesInvoice(QStringLiteral("FV 1/03/2017"));
  storeItem("WYST_POZYCJE", "NR_LUMENO", QStringLiteral("FV 1/03/2017"), 1, QStringLiteral("Usługa"), 1, 123);
  for (const Case& c : cases) {
    for (const QString& sql : c.stored) exec(sql);
    const QString number = QLatin1String(c.number);
    EXPECT_TRUE(reopen(c.subTab, number)) << c.subTab;
    EXPECT_EQ(numberShown(), number) << c.subTab;
    EXPECT_EQ(kindShown(), kindOffered(c.kind)) << c.subTab;
    EXPECT_EQ(box("cbbWystawSprzedawca")->currentText(), QStringLiteral("SERWIS")) << c.subTab;
    EXPECT_EQ(box("cbbWystawNabywca")->currentText(), QStringLiteral("ZGODA")) << c.subTab;
    EXPECT_TRUE(items().isFromArchive()) << c.subTab;
    EXPECT_EQ(model().loadedNumber, number) << c.subTab;
    c.check();
    EXPECT_TRUE(shown.isEmpty()) << c.subTab << shown.join(QLatin1Char('|')).toStdString();
    shown.clear();
  }
}

// The items come back in LP order; the unit gross is the line gross by the quantity (the
// gross itself for a quantity of 0).
TEST_F(IssuePageReopenTest, ItemsComeBackInOrderWithTheirUnitGross) {
  const QString number = QStringLiteral("FV 2/03/2017");
  storeSalesInvoice(number);
  storeItem("WYST_POZYCJE", "NR_LUMENO", number, 2, QStringLiteral("Drugi"), 3, 10);
  storeItem("WYST_POZYCJE", "NR_LUMENO", number, 1, QStringLiteral("Pierwszy"), 0, 100);
  storeItem("WYST_POZYCJE", "NR_LUMENO", number, 3, QStringLiteral("Trzeci"), 2, 246);

  ASSERT_TRUE(reopen(0, number, false));
  EXPECT_EQ(column("NAZWA"), QStringList({"Pierwszy", "Drugi", "Trzeci"}));
  EXPECT_EQ(column("LP"), QStringList({"1", "2", "3"}));
  // (the confirmation that ends the reopening recalculates the item of quantity 0 by its own
  // rule; a driven service order, which ends before it, shows the copied value)
  EXPECT_EQ(column("BRUTTO_JEDN").mid(1), QStringList({"3.33", "123"}));
}

// Stored amounts with three decimals raise the precision only while an archive action
// drives the tab.
TEST_F(IssuePageReopenTest, ThreeDecimalsRaiseThePrecisionOnlyWhenDriven) {
  const QString number = QStringLiteral("FV 3/03/2017");
  storeSalesInvoice(number);
  exec(QStringLiteral("INSERT INTO WYST_POZYCJE (NR_LUMENO, LP, NAZWA, ILOSC, VAT, JM, NETTO, NETTO_JEDN, KWOTAVAT, "
                      "BRUTTO) VALUES (?, 1, 'Paliwo', 1, '23', 'l', 10.037, 10.037, 2.308, 12.345)"),
       {number});
  for (const bool interactive : {true, false}) {
    page->setPrecision(2);
    ASSERT_TRUE(reopen(0, number, interactive));
    EXPECT_EQ(getDecimalPlaces(), interactive ? 2 : 3) << interactive;
  }
}

// Two reopenings, then "Nowy": the settings are the user's own from before the first.
TEST_F(IssuePageReopenTest, NewDocumentAfterTwoReopeningsGivesTheUsersSettingsBack) {
  storeSalesInvoice(QStringLiteral("FV 4/03/2017"), QStringLiteral("Tekst A"));
  storeSalesInvoice(QStringLiteral("FV 5/03/2017"), QStringLiteral("Tekst B"));
  control<QPlainTextEdit>("ED_Tekst")->setPlainText(QStringLiteral("Mój tekst"));
  button("chkDodatkowy")->setChecked(false);
  control<QPlainTextEdit>("edtWystawUwagi")->setPlainText(QStringLiteral("Moje uwagi"));

  ASSERT_TRUE(reopen(0, QStringLiteral("FV 4/03/2017")));
  EXPECT_EQ(memo("ED_Tekst"), QStringLiteral("Tekst A"));
  ASSERT_TRUE(reopen(0, QStringLiteral("FV 5/03/2017")));
  EXPECT_EQ(memo("ED_Tekst"), QStringLiteral("Tekst B"));
  tab->btnNowaClick();

  EXPECT_EQ(memo("ED_Tekst"), QStringLiteral("Mój tekst"));
  EXPECT_FALSE(ticked("chkDodatkowy"));
  EXPECT_EQ(memo("edtWystawUwagi"), QStringLiteral("Moje uwagi"));
  EXPECT_FALSE(items().isFromArchive());
}

// "Dzisiaj" on a sales invoice of another day becomes "Wybierz datę" and the stored payment
// date stays; a pro forma keeps "Dzisiaj" and its payment date becomes today.
TEST_F(IssuePageReopenTest, TodayPresetOfAnEarlierDayKeepsTheStoredPaymentDate) {
  exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, RODZAJ, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST, DATA_PL, "
                      "TERMIN_PL) VALUES ('FV 6/03/2017', 0, 'SERWIS', 'ZGODA', '2017-03-14', '2017-03-14', 'Dzisiaj')"));
  exec(QStringLiteral("INSERT INTO LUMENO_PROFORMA (NR_F_PROFORMA, RODZAJ, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST, "
                      "DATA_PL, TERMIN_PL) VALUES ('PRO 6/2017', 0, 'SERWIS', 'ZGODA', '2017-03-14', '2017-03-14', "
                      "'Dzisiaj')"));
  ASSERT_TRUE(reopen(0, QStringLiteral("FV 6/03/2017")));
  EXPECT_EQ(box("cbbWystawPaymentDate")->currentText(), QStringLiteral("Wybierz datę"));
  EXPECT_EQ(picker("dtpPaymentDate")->date(), QDate(2017, 3, 14));

  ASSERT_TRUE(reopen(2, QStringLiteral("PRO 6/2017")));
  EXPECT_EQ(box("cbbWystawPaymentDate")->currentText(), QStringLiteral("Dzisiaj"));
  EXPECT_EQ(picker("dtpPaymentDate")->date(), QDate(2017, 3, 15));
}

// An advance invoice takes its stage from the chain and the earlier payments from the walk
// back along it, which ends on a missing or a repeated number.
TEST_F(IssuePageReopenTest, AnAdvanceInvoiceComesBackWithItsPlaceInTheChain) {
  const auto store = [this](const char* number, const char* predecessor, double paid, int final) {
    exec(QStringLiteral("INSERT INTO LUMENO_ZAL (NR_F_ZAL, NR_POD, WPLACONO, KONCOWA, DATA_WYST, ID_SPRZEDAWCY, "
                        "ID_KONTRAHENTA, RODZAJ) VALUES (?, ?, ?, ?, '2017-03-01', 'SERWIS', 'ZGODA', 6)"),
         {QLatin1String(number), QLatin1String(predecessor), paid, final});
  };
  store("FZ A", "", 100, 0);
  store("FZ B", "FZ A", 200, 0);
  store("FZ C", "FZ B", 300, 1);
  store("FZ S", "FZ S", 50, 0);
  store("FZ M", "FZ X", 70, 0);
  const struct {
    const char* number;
    int stage;
    const char* paidBefore;
    const char* previous;
  } cases[] = {
      {"FZ C", 2, "300,00", "FZ B"},
      {"FZ A", 0, "0,00", ""},
      {"FZ S", 1, "0,00", "FZ S"},  // names itself: nothing earlier
      {"FZ M", 1, "0,00", "FZ X"},  // its predecessor is gone
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(reopen(5, QLatin1String(c.number))) << c.number;
    EXPECT_EQ(kindShown(), documentTypeName(6)) << c.number;
    EXPECT_EQ(types().advanceStage, c.stage) << c.number;
    EXPECT_EQ(edit("edtWplaconoBefore")->text(), QLatin1String(c.paidBefore)) << c.number;
    EXPECT_EQ(model().previousAdvanceNumber, QLatin1String(c.previous)) << c.number;
  }
  EXPECT_FALSE(dialogs.calls.contains(QStringLiteral("chooseAdvanceInvoice 0"))) << "no chooser on a reopening";
  EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
}

// A sales correction comes back as a correction of the kind its corrected document is.
TEST_F(IssuePageReopenTest, ASalesCorrectionTakesTheKindOfTheDocumentItCorrects) {
  exec(QStringLiteral("INSERT INTO LUMENO_ZAL (NR_F_ZAL, NR_POD, WPLACONO, KONCOWA, DATA_WYST, ID_SPRZEDAWCY, "
                      "ID_KONTRAHENTA, RODZAJ, BRUTTO, POZOSTALO) VALUES ('FZ 9', '', 800, 0, '2017-03-01', 'SERWIS', "
                      "'ZGODA', 6, 1230, 430)"));
  storeItem("WYST_POZYCJE_ZAL", "NR_F_ZAL", QStringLiteral("FZ 9"), 1, QStringLiteral("Zaliczka"), 1, 1230);
  storeSalesInvoice(QStringLiteral("FV 9/03/2017"));
  const auto storeCorrection = [this](const char* number, const char* corrected, const char* mark) {
    exec(QStringLiteral("INSERT INTO LUMENO_KORYG (NR_F_KORYG, NR_LUMENO, RODZAJ_KOR, ID_SPRZEDAWCY, ID_KONTRAHENTA, "
                        "DATA_WYST, DATA_PL, PRZYCZ_KOR) VALUES (?, ?, ?, 'SERWIS', 'ZGODA', '2017-03-12', "
                        "'2017-03-12', 'Zwrot')"),
         {QLatin1String(number), QLatin1String(corrected), QLatin1String(mark)});
  };
  storeCorrection("KOR 1", "FZ 9", "T");
  storeCorrection("KOR 2", "FZ 9", "F");  // marked as a sales invoice, stored only as an advance
  storeCorrection("KOR 3", "FV 9/03/2017", "F");
  const struct {
    const char* number;
    int correction;
    int kind;
    const char* corrected;
  } cases[] = {{"KOR 1", 2, 6, "FZ 9"}, {"KOR 2", 2, 6, "FZ 9"}, {"KOR 3", 1, 0, "FV 9/03/2017"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(reopen(4, QLatin1String(c.number))) << c.number;
    EXPECT_EQ(types().correction, c.correction) << c.number;
    EXPECT_EQ(kindShown(), documentTypeName(c.kind)) << c.number;
    EXPECT_EQ(edit("edtWystawStaryNumer")->text(), QLatin1String(c.corrected)) << c.number;
    EXPECT_EQ(numberShown(), QLatin1String(c.number));
    EXPECT_EQ(control<QPlainTextEdit>("ED_Przyczyna")->toPlainText(), QStringLiteral("Zwrot")) << c.number;
    if (c.correction == 2) EXPECT_EQ(edit("edtWystawWplacono")->text(), QStringLiteral("800,00")) << c.number;
  }
  EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
}

TEST_F(IssuePageReopenTest, AnRrCorrectionHasNoRecipient) {
  exec(QStringLiteral("INSERT INTO ZAKUPOWE (NR_LUMENO, RODZAJ, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST, KOL) "
                      "VALUES ('RR 1/2017', 32, 'SERWIS', 'ZGODA', '2017-03-01', '10')"));
  exec(QStringLiteral("INSERT INTO LUMENO_KORYG_RR (NR_F_KORYG, NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, "
                      "DATA_WYST, DATA_PL) VALUES ('RR/KOR 1', 'RR 1/2017', 'SERWIS', 'ZGODA', '2017-03-11', "
                      "'2017-03-11')"));
  button("checkOdbiorca")->setChecked(true);
  ASSERT_TRUE(reopen(10, QStringLiteral("RR/KOR 1")));
  EXPECT_EQ(types().correction, 3);
  EXPECT_EQ(kindShown(), kindOffered(32));
  EXPECT_FALSE(ticked("checkOdbiorca"));
  EXPECT_EQ(edit("edtWystawStaryNumer")->text(), QStringLiteral("RR 1/2017"));
  EXPECT_EQ(box("Kolumna")->currentText(), QStringLiteral("10"));
  EXPECT_EQ(numberShown(), QStringLiteral("RR/KOR 1"));
}

// A failure leaves a clean new document with the item events on, the user's settings back.
TEST_F(IssuePageReopenTest, AFailedReopeningLeavesACleanNewDocument) {
  storeSalesInvoice(QStringLiteral("FV 7/03/2017"));
  storeItem("WYST_POZYCJE", "NR_LUMENO", QStringLiteral("FV 7/03/2017"), 1, QStringLiteral("Pozycja"), 1, 123);
  // Reading the items fails: a column that cannot be computed.
  exec(QStringLiteral("ALTER TABLE WYST_POZYCJE ADD AWARIA COMPUTED BY (CAST('x' AS INTEGER))"));
  control<QPlainTextEdit>("ED_Tekst")->setPlainText(QStringLiteral("Mój tekst"));

  const struct {
    const char* number;
    int message;
  } cases[] = {{"FV 7/03/2017", 126}, {"FV 404", 58}};
  for (const auto& c : cases) {
    shown.clear();
    EXPECT_FALSE(reopen(0, QLatin1String(c.number))) << c.number;
    EXPECT_EQ(shown, QStringList{message(c.message)}) << c.number;
    EXPECT_NE(numberShown(), QLatin1String(c.number));
    EXPECT_FALSE(items().isFromArchive()) << c.number;
    EXPECT_EQ(items().getDataSet()->recordCount(), 0) << c.number;
    EXPECT_EQ(memo("ED_Tekst"), QStringLiteral("Mój tekst")) << c.number;
    EXPECT_TRUE(*FormDatabase->itemChangeSwitch()) << c.number;
  }
}

// Bad input is refused with the user's document kept; the sub-tabs without an editable
// document are no concern of the tab.
TEST_F(IssuePageReopenTest, BadInputKeepsTheUsersDocument) {
  edit("ED_Zamowienie")->setText(QStringLiteral("ZAM 1"));
  EXPECT_FALSE(reopen(0, QStringLiteral("   ")));
  EXPECT_EQ(shown, QStringList{message(89)});
  shown.clear();
  for (const int subTab : {7, 8, 11, -1}) EXPECT_FALSE(reopen(subTab, QStringLiteral("FV 1")));
  EXPECT_TRUE(shown.isEmpty());
  EXPECT_EQ(edit("ED_Zamowienie")->text(), QStringLiteral("ZAM 1"));
  EXPECT_FALSE(items().isFromArchive());
}

// A stored service order comes back as itself: its items in LP order, its currency, memos
// and kind; the number the save compares with stays.
TEST_F(IssuePageReopenTest, AServiceOrderComesBackAsItself) {
  exec(QStringLiteral("INSERT INTO ZLECENIA (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST, DATA_PL, DATA_SP, "
                      "WALUTA, KURS, INFOKLIENT, INFOSPRZEDAWCA, WPLACONO) VALUES ('ZL 1/2017', 'SERWIS', 'ZGODA', "
                      "'2017-03-02', '2017-03-16', '2017-03-02', 'EUR', 4.3123, 'Nie działa ekran', 'Wymiana', 0)"));
  storeItem("POZYCJE_ZLECENIA", "NR_LUMENO", QStringLiteral("ZL 1/2017"), 2, QStringLiteral("Ekran"), 3, 10);
  storeItem("POZYCJE_ZLECENIA", "NR_LUMENO", QStringLiteral("ZL 1/2017"), 1, QStringLiteral("Robocizna"), 0, 100);
  model().loadedNumber = QStringLiteral("FV 1");

  // Driven from the orders tab, the order is loaded only: the copied items as they are, the
  // window left where it was.
  auto* pages = control<QTabWidget>("ZakladkaMain");
  pages->setCurrentIndex(5);
  ASSERT_TRUE(tab->reopenServiceOrder(QStringLiteral("ZL 1/2017"), false));
  EXPECT_EQ(column("NAZWA"), QStringList({"Robocizna", "Ekran"}));
  EXPECT_EQ(column("BRUTTO_JEDN"), QStringList({"100", "3.33"}));
  EXPECT_EQ(pages->currentIndex(), 5);

  ASSERT_TRUE(tab->reopenServiceOrder(QStringLiteral("ZL 1/2017"), true));
  EXPECT_EQ(numberShown(), QStringLiteral("ZL 1/2017"));
  EXPECT_EQ(kindShown(), documentTypeName(13));
  EXPECT_EQ(box("CB_Waluta")->currentText(), QStringLiteral("EUR"));
  EXPECT_EQ(memo("MemoKlient"), QStringLiteral("Nie działa ekran"));
  EXPECT_EQ(column("NAZWA"), QStringList({"Robocizna", "Ekran"}));
  EXPECT_EQ(model().loadedNumber, QStringLiteral("FV 1"));
  EXPECT_TRUE(items().isFromArchive());
  EXPECT_EQ(pages->currentIndex(), 0) << "the user's reopening brings the issue tab up";

  shown.clear();
  EXPECT_FALSE(tab->reopenServiceOrder(QStringLiteral("ZL 404"), true));
  EXPECT_EQ(shown, QStringList{message(58)});
  EXPECT_EQ(numberShown(), QStringLiteral("ZL 1/2017")) << "an order no longer stored changes nothing";
}

// Whatever the program's precision, the unit gross of a reopened order's item keeps two
// decimals: through "Popraw" on the orders tab and through "Wczytaj jako fakturę". The order
// is priced in gross, so the unit gross is the price the confirmation computes the line from.
TEST_F(IssuePageReopenTest, AServiceOrdersUnitGrossKeepsTwoDecimalsAtAnyPrecision) {
  exec(QStringLiteral("INSERT INTO ZLECENIA (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST, DATA_PL, DATA_SP, "
                      "WALUTA, KURS, WPLACONO, LICZOD) VALUES ('ZL 3/2017', 'SERWIS', 'ZGODA', '2017-03-02', "
                      "'2017-03-16', '2017-03-02', 'PLN', 1, 0, 'brutto')"));
  storeItem("POZYCJE_ZLECENIA", "NR_LUMENO", QStringLiteral("ZL 3/2017"), 1, QStringLiteral("Ekran"), 3, 10);
  auto* pages = control<QTabWidget>("ZakladkaMain");
  for (const int precision : {3, 4})
    for (const char* reopening : {"btnLoadZlecenie", "SpeedButton112"}) {
      SCOPED_TRACE(std::string(reopening) + " at " + std::to_string(precision));
      page->setPrecision(precision);
      pages->setCurrentIndex(5);  // the orders tab, its only order current
      button(reopening)->click();
      EXPECT_EQ(pages->currentIndex(), 0);
      EXPECT_EQ(column("NAZWA"), QStringList{QStringLiteral("Ekran")});
      EXPECT_EQ(column("BRUTTO_JEDN"), QStringList{QStringLiteral("3.33")});
      EXPECT_EQ(column("BRUTTO"), QStringList{QStringLiteral("9.99")});
      EXPECT_EQ(getDecimalPlaces(), precision);
      EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
    }
}

// "Wczytaj jako fakturę": the order becomes a new invoice with its own number and dates; the
// order's number is the order reference, and the order's paid amount, currency, title and
// items come along.
TEST_F(IssuePageReopenTest, AServiceOrderBecomesANewInvoice) {
  exec(QStringLiteral("INSERT INTO ZLECENIA (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST, DATA_PL, DATA_SP, "
                      "WALUTA, KURS, TYTUL, UWAGI, MIEJSCE_WYST, WPLACONO) VALUES ('ZL 2/2017', 'SERWIS', 'ZGODA', "
                      "'2016-01-04', '2016-01-18', '2016-01-04', 'EUR', 4.3123, 'Naprawa drukarki', 'Odbiór osobisty', "
                      "'Kraków', 10)"));
  storeItem("POZYCJE_ZLECENIA", "NR_LUMENO", QStringLiteral("ZL 2/2017"), 2, QStringLiteral("Wałek"), 1, 30);
  storeItem("POZYCJE_ZLECENIA", "NR_LUMENO", QStringLiteral("ZL 2/2017"), 1, QStringLiteral("Robocizna"), 1, 100);
  const QString ownNumber = numberShown();

  ASSERT_TRUE(tab->issueInvoiceFromServiceOrder(QStringLiteral("ZL 2/2017"), true));
  EXPECT_EQ(kindShown(), documentTypeName(0));
  EXPECT_EQ(numberShown(), ownNumber) << "the invoice keeps a number of its own";
  EXPECT_NE(control<QDateEdit>("dtWystawDataWystawienia")->date(), QDate(2016, 1, 4)) << "and its own dates";
  EXPECT_EQ(edit("ED_Zamowienie")->text(), QStringLiteral("ZL 2/2017"));
  EXPECT_EQ(edit("ED_MiejscWyst")->text(), QStringLiteral("Kraków"));
  EXPECT_EQ(box("CB_Waluta")->currentText(), QStringLiteral("EUR"));
  EXPECT_EQ(memo("edtWystawUwagi"), QStringLiteral("Odbiór osobisty"));
  EXPECT_EQ(column("NAZWA"), QStringList({"Robocizna", "Wałek"}));
  EXPECT_FALSE(items().isFromArchive()) << "saving makes a new invoice, not the order again";

  shown.clear();
  EXPECT_FALSE(tab->issueInvoiceFromServiceOrder(QStringLiteral("ZL 404"), true));
  EXPECT_EQ(shown, QStringList{message(58)});
  EXPECT_EQ(items().getDataSet()->recordCount(), 0) << "the tab keeps the new empty invoice";
}

}  // namespace
