// The seller and the purchaser of the issue tab: what each brings into the tab, how a typed
// purchaser is resolved, and the editors and searches beside their boxes.
#include "IssueTabFixture.h"

#include "ModalAnswerer.h"

#include "documents/parts/Signature.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

class IssuePagePartiesTest : public IssueTabFixture {
 protected:
  void SetUp() override {
    IssueTabFixture::SetUp();
    addParties();
    startWindow();
  }
  // The purchaser box left with a typed text.
  void leavePurchaser(const QString& text) {
    type(box("cbbWystawNabywca"), text);
    page->cbbWystawNabywcaExit();
  }
  QString number() const { return edit("edtWystawNumerDokumentu")->text(); }
};

// "Nowy" with a default seller and a default purchaser: the seller's number, place and issuer
// names; the purchaser's payment, currency, discount, recipient and person.
TEST_F(IssuePagePartiesTest, NowyBringsTheSellersAndThePurchasersDefaults) {
  Purchaser::setDefaultIdent(QStringLiteral("ABC"));
  nowy();
  EXPECT_EQ(box("cbbWystawSprzedawca")->currentText(), QStringLiteral("SERWIS"));
  EXPECT_EQ(number(), QStringLiteral("1/03/2017"));
  EXPECT_EQ(model().generatedNumber, QStringLiteral("1/03/2017"));
  EXPECT_EQ(edit("ED_MiejscWyst")->text(), QStringLiteral("Kraków"));
  QComboBox* issuer = box("cbbPodpisSprzedawcy");
  ASSERT_EQ(issuer->count(), 2);
  EXPECT_EQ(issuer->itemText(1), QStringLiteral("Anna Nowak"));
  EXPECT_EQ(issuer->currentText(), QStringLiteral("Jan Kowalski"));
  EXPECT_EQ(model().currentSignature->getSellerPerson(), QStringLiteral("Jan Kowalski"));

  EXPECT_EQ(box("cbbWystawNabywca")->currentText(), QStringLiteral("ABC"));
  EXPECT_EQ(model().currentPurchaser->getIdent(), QStringLiteral("ABC"));
  EXPECT_EQ(edit("edtPodpisNabywcy")->text(), QStringLiteral("Adam Bąk"));
  EXPECT_EQ(box("cbbWystawPaymentForm")->currentText(), QStringLiteral("przelewem"));
  EXPECT_EQ(box("cbbWystawPaymentDate")->currentText(), QStringLiteral("14 dni"));
  EXPECT_EQ(picker("dtpPaymentDate")->date(), QDate(2017, 3, 29));
  EXPECT_EQ(box("CB_Waluta")->currentText(), QStringLiteral("EUR"));
  EXPECT_EQ(items().getCurrency().getCode(false), QStringLiteral("EUR"));
  EXPECT_EQ(edit("ED_Kurs")->text(), QStringLiteral("4,3123"));
  EXPECT_DOUBLE_EQ(items().getDiscount(), 5.0);
  EXPECT_TRUE(button("checkOdbiorca")->isChecked());
  EXPECT_EQ(box("cbbWystawOdbiorca")->currentText(), QStringLiteral("ZGODA"));
  EXPECT_TRUE(box("cbbWystawOdbiorca")->isEnabled());
}

// A number typed by the user stays through seller and purchaser changes; editing the
// numbering and ticking "pro-forma" give the generated number again.
TEST_F(IssuePagePartiesTest, ATypedNumberSurvivesPartyChangesButNotProForma) {
  nowy();
  edit("edtWystawNumerDokumentu")->setText(QStringLiteral("FV/7/2017"));
  page->edtWystawNumerDokumentuExit();
  EXPECT_FALSE(model().numberIsGenerated);

  choose(box("cbbWystawSprzedawca"), QStringLiteral("INNY"));
  EXPECT_EQ(number(), QStringLiteral("FV/7/2017"));
  EXPECT_EQ(edit("ED_MiejscWyst")->text(), QStringLiteral("Gdańsk")) << "the place follows the seller";
  choose(box("cbbWystawNabywca"), QStringLiteral("ABC"));
  EXPECT_EQ(number(), QStringLiteral("FV/7/2017"));
  choose(box("comboRodzaj"), QStringLiteral("WZ"));
  choose(box("cbbWystawNabywca"), QStringLiteral("ZGODA"));
  EXPECT_EQ(number(), QStringLiteral("FV/7/2017")) << "a goods release renumbers only a generated number";

  choose(box("comboRodzaj"), QStringLiteral("faktura"));
  button("checkProforma")->click();
  EXPECT_EQ(types().proForma, 1);
  EXPECT_EQ(number(), model().generatedNumber);
  EXPECT_NE(number(), QStringLiteral("FV/7/2017"));
}

// The numbering window gets the seller, whether the issue date is in the scheme's period
// and its scheme; a scheme chosen there is stored on the seller and numbers at once.
TEST_F(IssuePagePartiesTest, TheNumberingWindowsSchemeIsStoredAndNumbersTheDocument) {
  nowy();
  edit("edtWystawNumerDokumentu")->setText(QStringLiteral("FV/7/2017"));
  page->edtWystawNumerDokumentuExit();
  dialogs.onEditNumeration = [](QString& scheme) {
    scheme = QStringLiteral("ROK");
    return true;
  };
  button("btnEdytujNumeracjeWystaw")->click();
  EXPECT_EQ(dialogs.calls, QStringList({"editNumeration SERWIS 1 MIES"}));
  EXPECT_EQ(value(QStringLiteral("SELECT ID_NUMERACJI FROM SPRZEDAWCY WHERE IDENT = 'SERWIS'")).toString(),
            QStringLiteral("ROK"));
  EXPECT_TRUE(model().numberIsGenerated);
  EXPECT_EQ(number(), QStringLiteral("R/1/2017"));

  // No seller in the box: nothing opens.
  dialogs.calls.clear();
  shown.clear();
  type(box("cbbWystawSprzedawca"), QStringLiteral("NIKT"));
  button("btnEdytujNumeracjeWystaw")->click();
  EXPECT_TRUE(dialogs.calls.isEmpty());
  EXPECT_EQ(shown, QStringList({message(117)}));
}

// "Odśwież numer dokumentu" proposes the number the seller's scheme gives now, as stored:
// after the scheme was edited elsewhere its format and counter; a number a stored document
// already carries is passed over; a number the user typed gives way to the generated one.
TEST_F(IssuePagePartiesTest, RefreshingTheNumberTakesTheSchemeAsStoredNow) {
  nowy();
  EXPECT_EQ(number(), QStringLiteral("1/03/2017"));
  struct Case {
    const char* name;
    const char* format;
    int counter;
    const char* stored;  // a document the seller stored meanwhile
    const char* typed;   // the user's own number first
    const char* number;
  };
  const Case cases[] = {
      {"the scheme edited: its format and counter", "F/#N/#MM/#YYYY", 5, nullptr, nullptr, "F/5/03/2017"},
      {"the counter's number already stored", "F/#N/#MM/#YYYY", 5, "F/5/03/2017", nullptr, "F/6/03/2017"},
      {"a number of the user's own", "F/#N/#MM/#YYYY", 7, nullptr, "moje 1", "F/7/03/2017"},
  };
  for (const Case& c : cases) {
    exec(QStringLiteral("UPDATE NUMERACJE SET FORMAT = ?, AKTUALNY_NUMER = ? WHERE ID_NUMERACJI = 'MIES'"),
         {QLatin1String(c.format), c.counter});
    if (c.stored)
      exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, RODZAJ, DATA_WYST) "
                          "VALUES (?, 'SERWIS', 'ZGODA', 0, '2017-03-10')"),
           {QLatin1String(c.stored)});
    if (c.typed) {
      edit("edtWystawNumerDokumentu")->setText(QLatin1String(c.typed));
      page->edtWystawNumerDokumentuExit();
      ASSERT_FALSE(model().numberIsGenerated) << c.name;
    }
    button("btnRefreshNumberWystaw")->click();
    EXPECT_EQ(number(), QLatin1String(c.number)) << c.name;
    EXPECT_TRUE(model().numberIsGenerated) << c.name;
  }
}

// A typed purchaser: another letter case, a NIP in its stored forms, an unknown valid NIP
// offered as a new purchaser, anything else kept as typed. The note under the buttons says
// when the text names nobody, and while a purchaser whose NIP does not add up is chosen.
TEST_F(IssuePagePartiesTest, ATypedPurchaserIsResolvedByIdentOrNip) {
  exec(QStringLiteral("UPDATE KONTRAHENCI SET NIP = '779-00-28-850' WHERE IDENT = 'ZGODA'"));
  nowy();
  const char* const wrongNip = "Błędny NIP nabywcy: 779-00-28-850";
  struct Case {
    const char* typed;
    const char* box;
    const char* purchaser;
    const char* note;
  } cases[] = {
      {"abc", "ABC", "ABC", ""},
      {"ZGODA", "ZGODA", "ZGODA", wrongNip},
      {"5260250274", "ABC", "ABC", ""},
      {" 7790028850 ", "ZGODA", "ZGODA", wrongNip},
      {"779-00-28-850", "ZGODA", "ZGODA", wrongNip},
      {"779-002-88-50", "779-002-88-50", "", "Nie znaleziono nabywcy: 779-002-88-50"},
      {"Nieznany", "Nieznany", "", "Nie znaleziono nabywcy: Nieznany"},
      {"1234567890", "1234567890", "", "Nie znaleziono nabywcy: 1234567890"},
  };
  for (const Case& c : cases) {
    shown.clear();
    leavePurchaser(QString::fromUtf8(c.typed));
    EXPECT_EQ(box("cbbWystawNabywca")->currentText(), QString::fromUtf8(c.box)) << c.typed;
    EXPECT_EQ(model().currentPurchaser->getIdent(), QString::fromUtf8(c.purchaser)) << c.typed;
    EXPECT_EQ(control<QLabel>("lblWystawKomunikat")->text(), QString::fromUtf8(c.note)) << c.typed;
    EXPECT_TRUE(shown.isEmpty()) << c.typed << ": an invalid NIP asks nothing";
  }
  EXPECT_TRUE(dialogs.calls.isEmpty());

  // Enter in the box resolves the text too, and a text that names nobody never becomes an
  // item of the box's list.
  QComboBox* purchasers = box("cbbWystawNabywca");
  const int listed = purchasers->count();
  purchasers->setFocus();
  purchasers->lineEdit()->selectAll();
  type(purchasers, QStringLiteral("1111111110"));
  QTest::keyClick(purchasers->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(purchasers->count(), listed);
  EXPECT_EQ(purchasers->findText(QStringLiteral("1111111110")), -1);
  EXPECT_EQ(control<QLabel>("lblWystawKomunikat")->text(), QStringLiteral("Nie znaleziono nabywcy: 1111111110"));
}

TEST_F(IssuePagePartiesTest, AnUnknownValidNipOffersANewPurchaserWithIt) {
  nowy();
  dialogs.onAddPurchaser = [this](QString& ident) {
    exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, NIP, FIRMA, WIDOCZNY, USUNIETY) VALUES ('NOWA', ?, 'Nowa', 1, 0)"),
         {ident});
    ident = QStringLiteral("NOWA");
    return true;
  };
  leavePurchaser(QStringLiteral("7251801126"));
  EXPECT_EQ(shown, QStringList({QStringLiteral("Nabywca o podanym numerze NIP nie znajduje się w bazie. \n"
                                               "Czy chcesz dodać nowego nabywcę?")}));
  EXPECT_EQ(dialogs.calls, QStringList({"addPurchaser 7251801126"}));
  EXPECT_EQ(box("cbbWystawNabywca")->currentText(), QStringLiteral("NOWA"));
  EXPECT_GE(box("cbbWystawNabywca")->findText(QStringLiteral("NOWA")), 0);
  EXPECT_EQ(model().currentPurchaser->getIdent(), QStringLiteral("NOWA"));

  // Answered no, or the editor cancelled: the text stays as typed. A NIP typed with dashes
  // is looked for only as typed: "ABC" holds it without dashes.
  answer = MessageBoxRequest::Answer::No;
  dialogs.calls.clear();
  shown.clear();
  leavePurchaser(QStringLiteral("526-025-02-74"));
  EXPECT_EQ(shown.size(), 1);
  EXPECT_TRUE(dialogs.calls.isEmpty());
  EXPECT_EQ(box("cbbWystawNabywca")->currentText(), QStringLiteral("526-025-02-74"));
  answer = MessageBoxRequest::Answer::Yes;
  dialogs.onAddPurchaser = nullptr;
  leavePurchaser(QStringLiteral("1070000069"));
  EXPECT_EQ(dialogs.calls, QStringList({"addPurchaser 1070000069"}));
  EXPECT_EQ(box("cbbWystawNabywca")->currentText(), QStringLiteral("1070000069"));
}

// On a purchase invoice the box names the supplier as typed: no lookup, no question.
TEST_F(IssuePagePartiesTest, APurchaseInvoiceTakesTheTypedSupplierAsItIs) {
  nowy();
  choose(box("comboRodzaj"), QStringLiteral("faktura zakupowa"));
  shown.clear();
  for (const char* typed : {"abc", "5260250274", "7251801126"}) {
    leavePurchaser(QLatin1String(typed));
    EXPECT_EQ(box("cbbWystawNabywca")->currentText(), QLatin1String(typed));
  }
  EXPECT_TRUE(shown.isEmpty());
  EXPECT_TRUE(dialogs.calls.isEmpty());
}

// After an earlier advance invoice was chosen, a purchaser brings its name, recipient and
// discount, but the payment, currency and kind of the chain stay.
TEST_F(IssuePagePartiesTest, AContinuedAdvanceInvoiceKeepsItsPaymentCurrencyAndKind) {
  nowy();
  model().previousAdvanceNumber = QStringLiteral("ZAL/1/2017");
  type(box("cbbWystawPaymentForm"), QStringLiteral("gotówką"));
  choose(box("cbbWystawNabywca"), QStringLiteral("ABC"));
  EXPECT_EQ(edit("edtPodpisNabywcy")->text(), QStringLiteral("Adam Bąk"));
  EXPECT_EQ(box("cbbWystawOdbiorca")->currentText(), QStringLiteral("ZGODA"));
  EXPECT_DOUBLE_EQ(items().getDiscount(), 5.0);
  EXPECT_EQ(box("cbbWystawPaymentForm")->currentText(), QStringLiteral("gotówką"));
  EXPECT_EQ(box("CB_Waluta")->currentText(), QStringLiteral("PLN"));
  // "-- wszyscy --" names no purchaser: nothing changes.
  exec(QStringLiteral("INSERT INTO GRUPYK (IDENT) VALUES ('Hurt')"));
  tab->refreshWystawComboBoxes();
  choose(box("cbbWystawGrupyNabywcow"), QStringLiteral("Hurt"));
  choose(box("cbbWystawNabywca"), QStringLiteral("-- wszyscy --"));
  EXPECT_EQ(edit("edtPodpisNabywcy")->text(), QStringLiteral("Adam Bąk"));
}

// The editors and the search beside the boxes: what they hand back is applied.
TEST_F(IssuePagePartiesTest, TheEditorsAndTheSearchApplyWhatTheyHandBack) {
  nowy();
  dialogs.onAddPurchaser = [this](QString& ident) {
    exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, NAZWISKO, WIDOCZNY, USUNIETY) "
                        "VALUES ('DODANY', 'Dodany', 'Ewa Dodana', 1, 0)"));
    ident = QStringLiteral("DODANY");
    return true;
  };
  button("btnDodajNabywce")->click();
  EXPECT_EQ(box("cbbWystawNabywca")->currentText(), QStringLiteral("DODANY"));
  EXPECT_EQ(edit("edtPodpisNabywcy")->text(), QStringLiteral("Ewa Dodana"));

  dialogs.onEditPurchaser = [this](QString& ident) {
    exec(QStringLiteral("UPDATE KONTRAHENCI SET IDENT = 'ZMIENIONY', NAZWISKO = 'Ewa Zmieniona' WHERE IDENT = ?"), {ident});
    ident = QStringLiteral("ZMIENIONY");
    return true;
  };
  button("btnEdytujKontrahentaWystaw")->click();
  EXPECT_EQ(box("cbbWystawNabywca")->currentText(), QStringLiteral("ZMIENIONY"));
  EXPECT_EQ(edit("edtPodpisNabywcy")->text(), QStringLiteral("Ewa Zmieniona"));

  // The search applies the purchaser while it is open, and the boxes are filled again.
  dialogs.onFindPurchaser = [this](const std::function<void(const QString&)>& choose) {
    exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, WIDOCZNY, USUNIETY) VALUES ('Z_SZUKANY', 'S', 1, 0)"));
    choose(QStringLiteral("ABC"));
    EXPECT_EQ(model().currentPurchaser->getIdent(), QStringLiteral("ABC"));
    return true;
  };
  button("btnSzukajNabywcyWystaw")->click();
  EXPECT_EQ(box("cbbWystawNabywca")->currentText(), QStringLiteral("ABC"));
  for (const char* name : {"cbbWystawNabywca", "cbbWystawOdbiorca"})
    EXPECT_GE(box(name)->findText(QStringLiteral("Z_SZUKANY")), 0) << name;

  dialogs.onEditVendor = [this](QString& ident) {
    exec(QStringLiteral("UPDATE SPRZEDAWCY SET NAZWISKO = 'Piotr Nowy' WHERE IDENT = ?"), {ident});
    return true;
  };
  button("btnEdytujSprzedawceWystaw")->click();
  EXPECT_EQ(box("cbbPodpisSprzedawcy")->currentText(), QStringLiteral("Piotr Nowy"));
  EXPECT_EQ(dialogs.calls, QStringList({"addPurchaser ", "editPurchaser DODANY", "findPurchaser", "editVendor SERWIS"}));

  // A cancelled editor changes nothing.
  dialogs.onEditPurchaser = nullptr;
  button("btnEdytujKontrahentaWystaw")->click();
  EXPECT_EQ(box("cbbWystawNabywca")->currentText(), QStringLiteral("ABC"));
}

// A stored document keeps the place, number and kind it was stored with when its seller is
// chosen again; the issuer names follow the seller.
TEST_F(IssuePagePartiesTest, AReopenedDocumentKeepsItsPlaceNumberAndKind) {
  nowy();
  exec(QStringLiteral("UPDATE SPRZEDAWCY SET DOMYSLNY_DOKUMENT = 'rachunek' WHERE IDENT = 'INNY'"));
  items().setFromArchive(true);
  edit("edtWystawNumerDokumentu")->setText(QStringLiteral("5/02/2017"));
  choose(box("cbbWystawSprzedawca"), QStringLiteral("INNY"));
  EXPECT_EQ(edit("ED_MiejscWyst")->text(), QStringLiteral("Kraków"));
  EXPECT_EQ(number(), QStringLiteral("5/02/2017"));
  EXPECT_EQ(box("comboRodzaj")->currentText(), QStringLiteral("faktura"));
  EXPECT_EQ(box("cbbWystawSprzedawca")->toolTip(), model().currentVendor->getCompanyAndAddress());
  button("checkProforma")->click();
  EXPECT_EQ(number(), QStringLiteral("5/02/2017")) << "a stored pro forma keeps its number";
  button("checkProforma")->click();
  // A new document takes the seller's default kind.
  items().setFromArchive(false);
  choose(box("cbbWystawSprzedawca"), QStringLiteral("INNY"));
  EXPECT_EQ(box("comboRodzaj")->currentText(), QStringLiteral("rachunek"));
  EXPECT_EQ(types().kind, 4);
}

// The program's own windows behind the buttons: each button opens its editor or search over
// the tab (cancelled here), and a cancelled window changes nothing.
TEST_F(IssuePagePartiesTest, TheButtonsOpenTheProgramsEditorsAndSearches) {
  ware("KABEL", "Kabel", 10, 0);
  nowy();
  choose(box("cbbWystawNabywca"), QStringLiteral("ABC"));
  type(box("cbbWystawTowary"), QStringLiteral("KABEL"));
  window->model().issueDialogs = realDialogs;
  const struct {
    const char* button;
    const char* window;
  } cases[] = {
      {"btnDodajNabywce", "TFormPurchaser"},       {"btnEdytujKontrahentaWystaw", "TFormPurchaser"},
      {"btnSzukajNabywcyWystaw", "TFormFindPurchaser"}, {"btnEdytujSprzedawceWystaw", "TFormVendor"},
      {"btnEdytujNumeracjeWystaw", "TFormNumeration"}, {"btnSzukajTowaryWystaw", "TFormFindTowary"},
      {"btnEdytujTowarWystaw", "TFormWare"},
  };
  for (const auto& c : cases) {
    QString opened;
    ModalAnswerer<QDialog> cancel([&opened](QDialog* dialog) {
      opened = QLatin1String(dialog->metaObject()->className());
      dialog->reject();
    });
    button(c.button)->click();
    EXPECT_EQ(opened, QLatin1String(c.window)) << c.button;
  }
  EXPECT_EQ(box("cbbWystawNabywca")->currentText(), QStringLiteral("ABC"));
  EXPECT_EQ(box("cbbWystawSprzedawca")->currentText(), QStringLiteral("SERWIS"));
  EXPECT_EQ(items().getCount(), 0);
}

}  // namespace
