// The dates, payment and kind choices of the issue tab: the payment date of a term, the paid
// amount of a payment form, the lists of offered forms and terms, the RR kinds, the VAT
// procedure, the advance stages, the copies and the price basis.
#include "IssueTabFixture.h"

#include "ModalAnswerer.h"

#include "core/forms/TFormAnnouncement.h"
#include "dialogs/advance/IAdvanceChooserModel.h"
#include "core/forms/TFormCheckListBox.h"

#include <QListWidget>

namespace {

class IssuePageChoicesTest : public IssueTabFixture {
 protected:
  void SetUp() override {
    IssueTabFixture::SetUp();
    startWindow();
    nowy();
    shown.clear();
  }
  void term(const QString& text) {
    type(box("cbbWystawPaymentDate"), text);
    page->cbbWystawPaymentDateChange();
  }
  void form(const QString& text) {
    type(box("cbbWystawPaymentForm"), text);
    page->cbbWystawPaymentFormChange();
  }
  QDate paymentDate() const { return picker("dtpPaymentDate")->date(); }
  QString paid() const { return edit("edtWystawWplacono")->text(); }
};

// The payment date of a term, counted from the issue date; a delivery-day term follows the
// delivery date, a term no rule knows leaves the date.
TEST_F(IssuePageChoicesTest, ThePaymentDateFollowsTheTermAndTheDates) {
  picker("dtWystawDataWystawienia")->setDate(QDate(2017, 3, 10));
  EXPECT_EQ(picker("DateTimePicker3")->date(), QDate(2017, 3, 10)) << "the delivery date follows the issue date";
  term(QStringLiteral("30 dni"));
  EXPECT_EQ(paymentDate(), QDate(2017, 4, 9));
  EXPECT_FALSE(picker("dtpPaymentDate")->isEnabled());
  term(QStringLiteral("  14  dni "));
  EXPECT_EQ(paymentDate(), QDate(2017, 3, 24));
  picker("DateTimePicker3")->setDate(QDate(2017, 3, 20));
  EXPECT_EQ(paymentDate(), QDate(2017, 3, 24)) << "only a delivery-day term follows the delivery date";
  term(QStringLiteral("W dniu dostawy"));
  EXPECT_EQ(paymentDate(), QDate(2017, 3, 20));
  picker("DateTimePicker3")->setDate(QDate(2017, 3, 22));
  EXPECT_EQ(paymentDate(), QDate(2017, 3, 22));
  term(QStringLiteral("po odbiorze"));
  EXPECT_EQ(paymentDate(), QDate(2017, 3, 22));
  EXPECT_FALSE(picker("dtpPaymentDate")->isEnabled());

  // A date picked by hand stays when the issue date changes; the delivery date does not.
  term(QStringLiteral("Wybierz datę"));
  EXPECT_TRUE(picker("dtpPaymentDate")->isEnabled());
  picker("dtpPaymentDate")->setDate(QDate(2017, 5, 1));
  picker("dtWystawDataWystawienia")->setDate(QDate(2017, 3, 12));
  EXPECT_EQ(paymentDate(), QDate(2017, 5, 1));
  EXPECT_EQ(picker("DateTimePicker3")->date(), QDate(2017, 3, 12));

  // Cash: the term becomes "Dzisiaj", the date waits for the term or the issue date.
  term(QStringLiteral("7 dni"));
  form(QStringLiteral("gotówką"));
  EXPECT_EQ(box("cbbWystawPaymentDate")->currentText(), QStringLiteral("Dzisiaj"));
  EXPECT_EQ(paymentDate(), QDate(2017, 3, 19));
  picker("dtWystawDataWystawienia")->setDate(QDate(2017, 3, 13));
  EXPECT_EQ(paymentDate(), QDate(2017, 3, 15));
}

// "Dzisiaj" is found by its text also when terms before it are switched off.
TEST_F(IssuePageChoicesTest, CashChoosesTodayByItsTextWhereverItStands) {
  ModalAnswerer<TFormCheckListBox> untick([](TFormCheckListBox* dialog) {
    auto* list = dialog->findChild<QListWidget*>(QStringLiteral("listBox"));
    for (int row = 0; row < 3; ++row) list->item(row)->setCheckState(Qt::Unchecked);
    dialog->findChild<QAbstractButton*>(QStringLiteral("btnOK"))->click();
  });
  type(box("cbbWystawPaymentDate"), QStringLiteral("30 dni"));
  button("btnConfigPaymentDate")->click();
  EXPECT_EQ(untick.answered(), 1);
  QComboBox* terms = box("cbbWystawPaymentDate");
  EXPECT_EQ(terms->findText(QStringLiteral("7 dni")), -1);
  EXPECT_EQ(terms->currentText(), QStringLiteral("30 dni")) << "the text shown is kept";
  form(QStringLiteral("gotówką"));
  EXPECT_EQ(terms->currentText(), QStringLiteral("Dzisiaj"));
  EXPECT_EQ(terms->currentIndex(), terms->findText(QStringLiteral("Dzisiaj")));
}

// On 123.00 gross: a paid form pays it, another form pays nothing; an advance invoice is not
// paid by its form, its final stage keeps what was paid; the forms are compared exactly.
TEST_F(IssuePageChoicesTest, APaidPaymentFormPaysTheGross) {
  addItems({100});
  EXPECT_EQ(edit("ED_Brutto")->text(), QStringLiteral("123,00"));
  form(QStringLiteral("kartą płatniczą"));
  EXPECT_EQ(paid(), QStringLiteral("123,00"));
  EXPECT_EQ(edit("edtWystawPozostalo")->text(), QStringLiteral("0,00"));
  EXPECT_EQ(items().getZaplacona(), 0);
  form(QStringLiteral("przelewem"));
  EXPECT_EQ(paid(), QStringLiteral("0,00"));
  EXPECT_EQ(items().getZaplacona(), 1);
  form(QStringLiteral("Zapłacono gotówką"));
  EXPECT_EQ(paid(), QStringLiteral("0,00"));

  choose(box("comboRodzaj"), QStringLiteral("faktura zaliczkowa"));
  form(QStringLiteral("zapłacono przelewem"));
  EXPECT_EQ(paid(), QStringLiteral("0,00"));
  types().advanceStage = 2;
  edit("edtWystawWplacono")->setText(QStringLiteral("50"));
  page->edtWystawWplaconoExit();
  for (const char* each : {"kartą kredytową", "przelewem"}) {
    form(QString::fromUtf8(each));
    EXPECT_EQ(paid(), QStringLiteral("50,00")) << each;
  }
}

// The invoicing edition, which issues VAT RR invoices.
class IssuePageInvoicingTest : public IssuePageChoicesTest {
 protected:
  int edition() const override { return 0; }
};

// The RR kinds: without older RR invoices the current kinds, the fund tick switching between
// them; with older ones stored, an RR invoice up to 2017-01-01 keeps the older kind, a later
// one takes the current kind and the one-time notice.
TEST_F(IssuePageInvoicingTest, TheRrKindFollowsTheStoredInvoicesAndTheIssueDate) {
  choose(box("comboRodzaj"), QStringLiteral("faktura RR"));
  EXPECT_EQ(types().kind, 32);
  button("checkRR")->click();
  EXPECT_EQ(types().kind, 33);
  button("checkRR")->click();
  EXPECT_EQ(types().kind, 32);

  exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, RODZAJ, DATA_WYST) VALUES ('RR/1/2016', 5, '2016-12-01')"));
  picker("dtWystawDataWystawienia")->setDate(QDate(2017, 1, 1));
  choose(box("comboRodzaj"), QStringLiteral("faktura RR"));
  EXPECT_EQ(types().kind, 5);
  {
    ModalAnswerer<TFormAnnouncement> notice([](TFormAnnouncement* dialog) { dialog->accept(); });
    picker("dtWystawDataWystawienia")->setDate(QDate(2017, 1, 2));
    EXPECT_EQ(notice.answered(), 1);
  }
  EXPECT_EQ(types().kind, 32);
  EXPECT_EQ(control<QLabel>("lblSprzedawca")->text(), QStringLiteral("Nabywca")) << "laid out for the current kind";
}

// Reverse charge sets every item's VAT to "0"; "standard" after it gives each item its
// ware's rate again; between two other procedures the rates stay. Away from the tab the
// procedure is only stored.
TEST_F(IssuePageChoicesTest, ReverseChargeZeroesTheVatAndTheWaresRatesComeBack) {
  ware("KABEL", "Kabel", 100, 0);
  ware("KSIAZKA", "Książka", 100, 0);
  exec(QStringLiteral("UPDATE TOWARY SET VAT = '5' WHERE IDENT = 'KSIAZKA'"));
  for (const char* ident : {"KABEL", "KSIAZKA"}) {
    type(box("cbbWystawTowary"), QLatin1String(ident));
    button("btnDodajTowar")->click();
  }
  choose(box("TypLumeno"), QStringLiteral("odwrotne obciążenie"));
  EXPECT_EQ(column("VAT"), QStringList({"0", "0"}));
  EXPECT_EQ(edit("ED_VAT")->text(), QStringLiteral("0,00"));
  choose(box("TypLumeno"), QStringLiteral("standard"));
  EXPECT_EQ(column("VAT"), QStringList({"23", "5"}));
  choose(box("TypLumeno"), QStringLiteral("uproszczona"));
  EXPECT_EQ(column("VAT"), QStringList({"23", "5"}));
  EXPECT_EQ(types().vatProcedure, 1);

  control<QTabWidget>("ZakladkaMain")->setCurrentIndex(TFormMain::PageSprzedawcy);
  choose(box("TypLumeno"), QStringLiteral("odwrotne obciążenie"));
  EXPECT_EQ(types().vatProcedure, 7);
  EXPECT_EQ(column("VAT"), QStringList({"23", "5"}));
}

// An advance invoice continued or closed asks for the earlier invoice; without one chosen it
// starts a chain of its own at stage "nowa".
TEST_F(IssuePageChoicesTest, AContinuationAsksForTheEarlierAdvanceInvoice) {
  choose(box("comboRodzaj"), QStringLiteral("faktura zaliczkowa"));
  EXPECT_EQ(types().kind, 6);
  EXPECT_TRUE(dialogs.calls.isEmpty()) << "a new chain opens no chooser";
  EXPECT_EQ(box("cbbWystawZaliczkowaType")->currentText(), QStringLiteral("nowa"));

  choose(box("cbbWystawZaliczkowaType"), QStringLiteral("kontynuacja"));
  EXPECT_EQ(dialogs.calls, QStringList({"chooseAdvanceInvoice 0"}));
  EXPECT_EQ(box("cbbWystawZaliczkowaType")->currentText(), QStringLiteral("nowa"));
  EXPECT_EQ(types().advanceStage, 0);

  picker("dtWystawDataWystawienia")->setDate(QDate(2017, 3, 1));
  dialogs.onChooseAdvance = [](QString& number) { number = QStringLiteral("ZAL/1/03/2017"); };
  choose(box("cbbWystawZaliczkowaType"), QStringLiteral("końcowa"));
  EXPECT_EQ(dialogs.calls.last(), QStringLiteral("chooseAdvanceInvoice 1"));
  EXPECT_EQ(model().previousAdvanceNumber, QStringLiteral("ZAL/1/03/2017"));
  EXPECT_EQ(types().advanceStage, 2);
  EXPECT_EQ(box("cbbWystawZaliczkowaType")->currentText(), QStringLiteral("końcowa"));
  EXPECT_EQ(picker("dtWystawDataWystawienia")->date(), QDate(2017, 3, 15)) << "issued today";
}

// The chosen earlier advance invoice comes over with its parties, header (the month of
// delivery tick of the settings tab too), items in LP order, the remaining amount as the paid one and the chain's payments as paid before.
TEST_F(IssuePageChoicesTest, TheChosenAdvanceInvoiceIsTakenOverIntoTheTab) {
  exec(QStringLiteral("INSERT INTO LUMENO_ZAL (NR_F_ZAL, NR_POD, WPLACONO, DATA_WYST, KONCOWA, ID_SPRZEDAWCY, "
                      "ID_KONTRAHENTA, RODZAJ) VALUES ('FZ 1/2017', '', 100, '2017-01-10', 0, 'SERWIS', 'ZGODA', 6)"));
  exec(QStringLiteral("INSERT INTO LUMENO_ZAL (NR_F_ZAL, NR_POD, WPLACONO, DATA_WYST, KONCOWA, ID_SPRZEDAWCY, "
                      "ID_KONTRAHENTA, RODZAJ, POZOSTALO, ZAMOWIENIE, MIEJSCE_WYST, TERMIN_PL, FORMA_PL, DATA_SP, "
                      "MIES_SP) VALUES ('FZ 2/2017', 'FZ 1/2017', 250.5, '2017-02-10', 0, 'SERWIS', 'ZGODA', 6, 200, "
                      "'ZAM 7', 'Gdańsk', '14 dni', 'przelewem', '2017-02-08', 1)"));
  for (const auto& [lp, name] : {std::pair{2, "Torba na laptopa"}, std::pair{1, "Laptop serwisowy"}})
    exec(QStringLiteral("INSERT INTO WYST_POZYCJE_ZAL (NR_F_ZAL, LP, NAZWA, ILOSC, VAT, JM, NETTO, NETTO_JEDN, "
                        "KWOTAVAT, BRUTTO, PKWIU, KLASA, RABATPR, OPIS) "
                        "VALUES ('FZ 2/2017', ?, ?, 3, '23', 'szt.', 300, 100, 69, 369, '', '', 0, '')"),
         {lp, QString::fromUtf8(name)});
  button("checkMiesiacDostawy")->setChecked(false);
  choose(box("comboRodzaj"), QStringLiteral("faktura zaliczkowa"));
  dialogs.onChooseAdvance = [this](QString& number) {
    ASSERT_NE(dialogs.advanceTab, nullptr);
    AdvanceChooserModel chooser(*dialogs.advanceTab);
    EXPECT_TRUE(chooser.takeOver(QStringLiteral("FZ 2/2017"), number));
  };
  choose(box("cbbWystawZaliczkowaType"), QStringLiteral("kontynuacja"));

  EXPECT_EQ(model().previousAdvanceNumber, QStringLiteral("FZ 2/2017"));
  EXPECT_EQ(types().kind, 6) << "the seller's default kind is not applied";
  EXPECT_EQ(types().advanceStage, 1);
  EXPECT_EQ(box("cbbWystawNabywca")->currentText(), QStringLiteral("ZGODA"));
  EXPECT_EQ(edit("ED_Zamowienie")->text(), QStringLiteral("ZAM 7"));
  EXPECT_EQ(edit("ED_MiejscWyst")->text(), QStringLiteral("Gdańsk"));
  EXPECT_EQ(box("cbbWystawPaymentDate")->currentText(), QStringLiteral("14 dni"));
  EXPECT_EQ(picker("DateTimePicker3")->date(), QDate(2017, 2, 8));
  EXPECT_TRUE(button("checkMiesiacDostawy")->isChecked()) << "the month of delivery printed as the predecessor's";
  EXPECT_EQ(column("NAZWA"), QStringList({"Laptop serwisowy", "Torba na laptopa"}));
  EXPECT_EQ(column("BRUTTO_JEDN"), QStringList({"123", "123"}));
  EXPECT_EQ(edit("edtWplaconoBefore")->text(), QStringLiteral("350,50"));
  EXPECT_EQ(paid(), QStringLiteral("200,00"));  // the predecessor's remaining amount
  EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
}

// The copies typed: at least one, a text that is no whole number one.
TEST_F(IssuePageChoicesTest, TheCopiesAreAWholeNumberOfAtLeastOne) {
  const struct {
    const char* typed;
    int copies;
  } cases[] = {{"0", 1}, {"abc", 1}, {"2,5", 1}, {"", 1}, {"12", 12}, {"3", 3}};
  for (const auto& c : cases) {
    type(box("cbbWystawPrintCopy"), QLatin1String(c.typed));
    page->cbbWystawPrintCopyChange();
    EXPECT_EQ(print.getCopies(), c.copies) << c.typed;
    EXPECT_EQ(box("cbbWystawPrintCopy")->currentText(), QString::number(c.copies)) << c.typed;
  }
}

}  // namespace
