// The purchaser editor over the business database: the save mode its comparison gives, the
// fields' checks, the register's company taken over, what it keeps as stored, and refusals.

#include "DialogFixture.h"
#include "ModalAnswerer.h"

#include "dialogs/purchasers/PurchaserDialogs.h"
#include "dialogs/purchasers/PurchaserEditor.h"
#include "dialogs/purchasers/TFormPurchaser.h"
#include "dialogs/register/GusData.h"
#include "records/purchasers/Purchaser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// The editor's work on the database, with the register answering from a record of the test.
class TestEditor final : public PurchaserEditor {
 public:
  using PurchaserEditor::PurchaserEditor;
  // The NIP is noted before the answer is decided, so a test can see what was asked for even when
  // the lookup fails. On failure the caller's data stay as they were.
  bool lookUpRegister(GusI::GusData& data) override {
    asked << data.nip;
    if (!found) return false;
    // Assigning the prepared record overwrites every field, the NIP included. The record in the
    // company test sets no NIP, so the requested one is kept aside and put back.
    const QString nip = data.nip;
    data = *found;
    data.nip = nip;
    return true;
  }
  // Empty means the register knows no company, and the lookup returns false. It starts empty, so a
  // test has to set it before a lookup can succeed.
  std::optional<GusI::GusData> found;
  // The requested NIPs in call order, exactly as the window passed them. Nothing clears the list
  // during a test; SetUp starts each test with a new editor.
  QStringList asked;
};

}  // namespace

// Tests reach the window in two ways. Those about saving through the program's entry calls open it
// modally and press OK from a ModalAnswerer; the others build TFormPurchaser on the TestEditor and
// call its handlers directly, which lets them look at the window between two steps.
class TFormPurchaserTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    editor = std::make_unique<TestEditor>(configuration.get(), nullptr);
    // The group filter is static, so it outlives a single window and a single test. It is set to
    // the entry for everyone here, and a test that wants a group sets its own.
    Purchaser::setGroupFilter(QStringLiteral("-- wszyscy --"));
  }
  void TearDown() override {
    // A test may leave the filter on a group such as STALI. Resetting it here keeps that choice
    // from reaching tests of other fixtures in the same process.
    Purchaser::setGroupFilter(QStringLiteral("-- wszyscy --"));
    DialogFixture::TearDown();
  }
  // Opens the stored purchaser, lets the edit change the window and presses OK.
  bool edit(const QString& ident, const std::function<void(TFormPurchaser*)>& change) {
    QString edited = ident;
    // The answerer has to exist before the window opens, because the call below does not return
    // until the window closes. The change and the click on OK therefore run inside that call.
    ModalAnswerer<TFormPurchaser> answer([&](TFormPurchaser* form) {
      change(form);
      QTest::mouseClick(child<QPushButton>(form, "btnOk"), Qt::LeftButton);
    });
    return showFormPurchaserEdit(nullptr, nullptr, configuration.get(), nullptr, edited);
  }
  // Counts hidden rows by the start of their ident, since a former version is stored under an
  // ident that begins with the purchaser's. K1 would also match versions of K10, so idents in one
  // test must not be prefixes of each other.
  int versions(const QString& ident) {
    return count(QStringLiteral("KONTRAHENCI WHERE IDENT STARTING WITH ? AND WIDOCZNY = 0"), {ident});
  }
  // Made once the fixture has its configuration.
  std::unique_ptr<TestEditor> editor;
};

// Printed data of a purchaser used by documents keep the former row as a hidden version;
// other data are written in place; nothing changed saves nothing and reports false.
TEST_F(TFormPurchaserTest, TheModeFollowsWhatChanged) {
  // Every invoice below names this seller, so it must be there before the loop.
  seller(QStringLiteral("S"));
  struct Case {
    const char* what;
    std::function<void(TFormPurchaser*)> change;
    bool saved;
    int versions;
    const char* phone;
    const char* comments;
  };
  // Each row gives one edit and what the database must hold after it. Comments and payment form
  // save with 0 versions, while the phone saves with 1. A line break typed as \n is read back as
  // \r\n, hence the different text in the expected comments.
  const Case cases[] = {
      {"nothing", [](TFormPurchaser*) {}, false, 0, "221112233", ""},
      {"comments only",
       [](TFormPurchaser* f) { child<QPlainTextEdit>(f, "edtComments")->setPlainText(QStringLiteral("dzwonić\nrano")); },
       true, 0, "221112233", "dzwonić\r\nrano"},
      {"payment form only",
       [](TFormPurchaser* f) { child<QComboBox>(f, "cbbPaymentMethod")->setEditText(QStringLiteral("PayU")); }, true, 0,
       "221112233", ""},
      {"the phone", [](TFormPurchaser* f) { child<QLineEdit>(f, "edtPhone")->setText(QStringLiteral("600700800")); },
       true, 1, "600700800", ""},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Each case gets its own purchaser, K1 to K4, so a version made by one case is not counted in
    // another.
    const QString ident = QStringLiteral("K%1").arg(++n);
    purchaser(ident);
    // The invoice makes the purchaser one that documents use. The phone case needs this, because
    // the hidden version is kept for such purchasers.
    invoice(ident + QStringLiteral("/1"), QStringLiteral("S"), ident);
    EXPECT_EQ(edit(ident, c.change), c.saved) << c.what;
    EXPECT_EQ(versions(ident), c.versions) << c.what;
    // The values are read back through a new record, so the checks see what was stored and not
    // what the window held.
    Purchaser now;
    ASSERT_TRUE(now.load(ident, false)) << c.what;
    EXPECT_EQ(now.getPhone(), QString::fromUtf8(c.phone)) << c.what;
    EXPECT_EQ(now.getComments(), QString::fromUtf8(c.comments)) << c.what;
  }
  // Checked once after the loop: messages are not cleared between cases, so this covers all four
  // edits.
  EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(QLatin1Char('|')).toStdString();
}

// Texts the database cannot keep are asked about before the save, by the captions of their
// fields: No keeps the window open with nothing saved, Yes saves (and shows) what the
// database keeps. A right-to-left override is dropped without a word.
TEST_F(TFormPurchaserTest, TextsOutsideTheCodePageAreAskedAboutBeforeTheSave) {
  // One character outside the basic plane, which QString holds as two UTF-16 units. The expected
  // stored text still has a single question mark for it, not two.
  const QString pizza = QString::fromUcs4(U"\U0001F355", 1);
  const QString override_ = QString(QChar(0x202E));
  struct Case {
    const char* what;
    QString company;
    QString comments;
    MessageBoxRequest::Answer answer;
    bool saved;
    QString storedCompany;
    QString storedComments;
    const char* asked;  // a text the question holds; empty: no question
  };
  // In the first row No leaves the fixture's company, Firma K1, in place. The third row repeats
  // the stored company, so the memo is its only change. The last row answers No and still expects
  // a save: had a question been asked, that answer would have stopped it.
  const Case cases[] = {
      {"an emoji refused", QStringLiteral("Pizzeria ") + pizza, QString(), MessageBoxRequest::Answer::No, false,
       QStringLiteral("Firma K1"), QString(), "• Firma: „"},
      {"an emoji taken as shown", QStringLiteral("Pizzeria ") + pizza, QString(), MessageBoxRequest::Answer::Yes, true,
       QStringLiteral("Pizzeria ?"), QString(), "zostanie zapisane jako „Pizzeria ?”"},
      {"ñ in a memo taken", QStringLiteral("Firma K3"), QStringLiteral("Señor"), MessageBoxRequest::Answer::Yes, true,
       QStringLiteral("Firma K3"), QStringLiteral("Senor"), "• Uwagi: „ñ” (U+00F1)"},
      {"an override dropped silently", QStringLiteral("Sklep") + override_ + QStringLiteral(" K4"), QString(),
       MessageBoxRequest::Answer::No, true, QStringLiteral("Sklep K4"), QString(), ""},
  };
  int n = 0;
  for (const Case& c : cases) {
    const QString ident = QStringLiteral("K%1").arg(++n);
    purchaser(ident);
    // Messages are counted per case, so those of the previous case must go. The answer is set
    // before the window opens because the question comes up while OK is being handled.
    shown.clear();
    answer = c.answer;
    bool stayedOpen = false;
    QString edited = ident;
    ModalAnswerer<TFormPurchaser> press([&](TFormPurchaser* form) {
      child<QPlainTextEdit>(form, "edtCompany")->setPlainText(c.company);
      child<QPlainTextEdit>(form, "edtComments")->setPlainText(c.comments);
      QTest::mouseClick(child<QPushButton>(form, "btnOk"), Qt::LeftButton);
      // Read right after the click, while the modal call is still running. A window that stayed
      // open must then be rejected here, or the call below would not return.
      stayedOpen = form->isVisible();
      if (stayedOpen) form->reject();
    });
    EXPECT_EQ(showFormPurchaserEdit(nullptr, nullptr, configuration.get(), nullptr, edited), c.saved) << c.what;
    EXPECT_EQ(stayedOpen, !c.saved) << c.what;
    Purchaser now;
    ASSERT_TRUE(now.load(ident, false)) << c.what;
    EXPECT_EQ(now.getCompany(), c.storedCompany) << c.what;
    EXPECT_EQ(now.getComments(), c.storedComments) << c.what;
    // An empty text needs its own branch, since contains() is true for an empty string and would
    // pass whatever was shown.
    if (*c.asked == 0) {
      EXPECT_TRUE(shownTexts().isEmpty()) << c.what;
      continue;
    }
    // Asserted and not just expected, because first() needs a list with at least one text.
    ASSERT_EQ(shownTexts().size(), 1) << c.what;
    EXPECT_TRUE(shownTexts().first().contains(QString::fromUtf8(c.asked))) << c.what << shownTexts().first().toStdString();
  }
}

// A purchaser added from a typed NIP starts with it as ident and NIP; from the purchasers
// tab it joins the group the list shows, and none while the list shows everyone.
TEST_F(TFormPurchaserTest, ANewPurchaserStartsFromTheTypedTextAndJoinsTheShownGroup) {
  exec(QStringLiteral("INSERT INTO GRUPYK (IDENT, OPIS) VALUES ('STALI', 'Stali klienci')"));
  struct Case {
    const char* filter;
    const char* typed;
    bool toGroup;
    int members;
  };
  // The member counts add up over the loop: 0 while everyone is shown, 1 after NOWY joins STALI,
  // and still 1 after the last case, which passes false for joining the group although the filter
  // is set.
  const Case cases[] = {{"-- wszyscy --", "5260250274", true, 0}, {"STALI", "NOWY", true, 1}, {"STALI", "", false, 1}};
  for (const Case& c : cases) {
    Purchaser::setGroupFilter(QString::fromUtf8(c.filter));
    QString ident = QString::fromUtf8(c.typed);
    ModalAnswerer<TFormPurchaser> answer([&](TFormPurchaser* form) {
      // These checks run before any input, so they show the values a new purchaser starts with.
      // The card publisher starts as a single space, not as an empty text.
      EXPECT_EQ(child<QLineEdit>(form, "edtIdent")->text(), QString::fromUtf8(c.typed));
      EXPECT_EQ(child<QLineEdit>(form, "edtNip")->text(), QString::fromUtf8(c.typed));
      EXPECT_EQ(child<QComboBox>(form, "cbbCountryCode")->currentText(), QStringLiteral("POLSKA"));
      EXPECT_EQ(child<QLineEdit>(form, "edtIdCardPublisher")->text(), QStringLiteral(" "));
      // The case without typed text needs an ident before it can be saved. It is typed with spaces
      // around it, and the count after the loop finds TRZECI, so the leading space must be gone by
      // then.
      if (QString::fromUtf8(c.typed).isEmpty()) child<QLineEdit>(form, "edtIdent")->setText(QStringLiteral(" TRZECI "));
      QTest::mouseClick(child<QPushButton>(form, "btnOk"), Qt::LeftButton);
    });
    // The ident goes in as the typed text and comes back as the saved one. In the last case it
    // goes in empty, and the load below depends on the value the call wrote to it.
    EXPECT_TRUE(showFormPurchaserAdd(nullptr, nullptr, configuration.get(), nullptr, ident, c.toGroup)) << c.typed;
    Purchaser saved;
    ASSERT_TRUE(saved.load(ident, false)) << ident.toStdString();
    // The window shows the country's name, POLSKA, while the record keeps its code, PL.
    EXPECT_EQ(saved.getAddress().getCountryCode(), QStringLiteral("PL"));
    EXPECT_EQ(count(QStringLiteral("GRUPY_KONTR WHERE ID_GRUPY = 'STALI'")), c.members) << c.typed;
  }
  EXPECT_EQ(count(QStringLiteral("KONTRAHENCI WHERE IDENT = 'TRZECI'")), 1);
}

// The exit handlers are called directly because setText moves no focus and so would not trigger
// them. The fields differ in what they do with bad input: the mail is emptied, the PESEL is kept
// and the discount becomes 0.
TEST_F(TFormPurchaserTest, FieldsAreCheckedAsTheUserLeavesThem) {
  QString ident;
  TFormPurchaser form(nullptr, *editor, ident, false);
  form.show();
  auto* mail = child<QLineEdit>(&form, "edtMailPrintable");
  auto* contact = child<QLineEdit>(&form, "edtMailSending");
  auto* pesel = child<QLineEdit>(&form, "edtPesel");
  auto* discount = child<QLineEdit>(&form, "edtDiscount");

  mail->setText(QStringLiteral("jan@firma"));
  form.edtMailPrintableExit();
  EXPECT_EQ(mail->text(), QString());
  EXPECT_EQ(shownTexts(), QStringList{message(12)});
  contact->setText(QStringLiteral(" jan@firma.pl "));
  QTest::keyClick(contact, Qt::Key_Escape);  // checks, does not close
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(contact->text(), QStringLiteral(" jan@firma.pl "));
  // Still the one message from the first address: the second passed its check, and its surrounding
  // spaces were left in the field.
  EXPECT_EQ(shownTexts().size(), 1);

  // The weighted sum of the first ten digits is 146, which calls for the check digit 4, but the
  // number ends in 9.
  pesel->setText(QStringLiteral("02270803629"));
  form.edtPeselExit();
  EXPECT_EQ(shownTexts().last(), message(23));
  EXPECT_EQ(pesel->text(), QStringLiteral("02270803629"));  // kept: it can still be saved

  // Return runs the same tidying as leaving the field, and the decimal point becomes a comma. A
  // value out of range, such as the 150 below, is replaced by 0 without stopping the user.
  discount->setText(QStringLiteral("12.5"));
  QTest::keyClick(discount, Qt::Key_Return);
  EXPECT_EQ(discount->text(), QStringLiteral("12,5"));
  discount->setText(QStringLiteral("150"));
  form.edtDiscountExit();
  EXPECT_EQ(discount->text(), QStringLiteral("0"));
  QTest::keyClick(discount, Qt::Key_Escape);  // the discount does not close the window
  EXPECT_TRUE(form.isVisible());
  // The contrast to the two fields above: Escape in an ordinary field closes the window as
  // cancelled.
  QTest::keyClick(child<QLineEdit>(&form, "edtName"), Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.result(), QDialog::Rejected);
}

// A tax id typed with a wrong check digit is saved only when the user keeps it: "Nie" leaves
// the window open and saves nothing, "Tak" saves it; a number stored so before is not asked
// about again when other fields change.
TEST_F(TFormPurchaserTest, AWrongNipCheckDigitIsSavedOnlyWhenTheUserKeepsIt) {
  purchaser(QStringLiteral("K"));
  // The weighted sum of the first nine digits is 127, and 127 modulo 11 is 6, while the number
  // ends in 5. The question repeats the number with its dashes as typed.
  const QString question = QStringLiteral(
      "Numer NIP 526-000-12-45 ma błędną cyfrę kontrolną: być może jest w nim literówka.\n"
      "Czy mimo to zapisać go w tej postaci?");
  QString ident = QStringLiteral("K");
  TFormPurchaser form(nullptr, *editor, ident, false);
  ASSERT_TRUE(form.loadPurchaser(ident));
  form.show();
  child<QLineEdit>(&form, "edtNip")->setText(QStringLiteral("526-000-12-45"));
  answer = MessageBoxRequest::Answer::No;
  form.btnOkClick();
  EXPECT_EQ(shownTexts(), QStringList{question});
  EXPECT_TRUE(form.isVisible());
  // The purchaser was made without a NIP, so the column may be null; COALESCE turns that into an
  // empty text for the comparison.
  EXPECT_EQ(text(QStringLiteral("SELECT COALESCE(NIP, '') FROM KONTRAHENCI WHERE IDENT = 'K'")), QString());
  answer = MessageBoxRequest::Answer::Yes;
  // The same window is used again with its input intact. The first question has to be cleared, or
  // the list would hold two.
  shown.clear();
  form.btnOkClick();
  EXPECT_EQ(shownTexts(), QStringList{question});
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(text(QStringLiteral("SELECT NIP FROM KONTRAHENCI WHERE IDENT = 'K'")), QStringLiteral("526-000-12-45"));

  // The wrong number is now the stored one, and only the phone changes. The answer is still Yes,
  // so a question would not stop the save; the empty list of messages is what proves that none was
  // asked.
  TFormPurchaser again(nullptr, *editor, ident, false);
  ASSERT_TRUE(again.loadPurchaser(ident));
  child<QLineEdit>(&again, "edtPhone")->setText(QStringLiteral("600700800"));
  shown.clear();
  again.btnOkClick();
  EXPECT_EQ(shownTexts(), QStringList());
  EXPECT_EQ(again.result(), QDialog::Accepted);
}

// OK normalises the discount typed last (OK takes no focus, so the field's exit never ran).
TEST_F(TFormPurchaserTest, OkTakesTheDiscountAsTheFieldWouldLeaveIt) {
  struct Case {
    const char* typed;
    double stored;
  };
  // The limit of 100 is itself out of range and gives 0, like 150 and text that is no number.
  // Negative values are allowed, so -30 stays.
  const Case cases[] = {{"12.5", 12.5}, {"abc", 0}, {"150", 0}, {"-30", -30}, {"100", 0}};
  int n = 0;
  for (const Case& c : cases) {
    QString ident;
    TFormPurchaser form(nullptr, *editor, ident, false);
    form.show();
    // A new ident for each case, R1 to R5, because a taken one would be refused. Saving writes it
    // to the ident variable given to the window, which the load below relies on.
    child<QLineEdit>(&form, "edtIdent")->setText(QStringLiteral("R%1").arg(++n));
    child<QLineEdit>(&form, "edtDiscount")->setText(QString::fromUtf8(c.typed));
    form.btnOkClick();
    ASSERT_EQ(form.result(), QDialog::Accepted) << c.typed;
    Purchaser saved;
    ASSERT_TRUE(saved.load(ident, false));
    EXPECT_DOUBLE_EQ(saved.getDiscount(), c.stored) << c.typed;
  }
}

// The first click finds no company and must change nothing. The second one gets a record with some
// fields left unset, which shows which values replace the window's and which leave them alone.
TEST_F(TFormPurchaserTest, TheRegistersCompanyFillsTheFieldsItHasValuesFor) {
  QString ident;
  TFormPurchaser form(nullptr, *editor, ident, false);
  child<QLineEdit>(&form, "edtNip")->setText(QStringLiteral("526-025-02-74"));
  child<QLineEdit>(&form, "edtPhone")->setText(QStringLiteral("stary telefon"));
  child<QLineEdit>(&form, "edtWww")->setText(QStringLiteral("www.stara.pl"));
  form.btnGusClick();  // nothing taken over
  // The number reaches the register call as typed, with its dashes.
  EXPECT_EQ(editor->asked, QStringList{QStringLiteral("526-025-02-74")});
  EXPECT_EQ(child<QLineEdit>(&form, "edtPhone")->text(), QStringLiteral("stary telefon"));

  GusI::GusData company;
  // Phone, fax and web address are left unset on purpose: the old phone and web address typed
  // above must survive the second click.
  company.name = QStringLiteral("Krab \"Zielony\"\nsp. z o.o.");
  company.town = QStringLiteral("Łódź");
  company.street = QStringLiteral("Piotrkowska");
  company.houseNumber = QStringLiteral("12");
  company.flatNumber = QStringLiteral("3a");
  company.postalCode = QStringLiteral("90-001");
  company.regon = QStringLiteral("012345678");
  company.province = QStringLiteral("ŁÓDZKIE");
  company.email = QStringLiteral("biuro@krab.pl");
  editor->found = company;
  form.btnGusClick();
  EXPECT_EQ(child<QPlainTextEdit>(&form, "edtCompany")->toPlainText(), QStringLiteral("Krab \"Zielony\"\nsp. z o.o."));
  EXPECT_EQ(child<QComboBox>(&form, "cbbPlace")->currentText(), QStringLiteral("Łódź"));
  EXPECT_EQ(child<QLineEdit>(&form, "edtStreet")->text(), QStringLiteral("Piotrkowska"));
  EXPECT_EQ(child<QLineEdit>(&form, "edtHouseNumber")->text(), QStringLiteral("12"));
  EXPECT_EQ(child<QLineEdit>(&form, "edtFlatNumber")->text(), QStringLiteral("3a"));
  EXPECT_EQ(child<QLineEdit>(&form, "edtPostalCode")->text(), QStringLiteral("90-001"));
  EXPECT_EQ(child<QLineEdit>(&form, "edtRegon")->text(), QStringLiteral("012345678"));
  EXPECT_EQ(child<QLineEdit>(&form, "edtNip")->text(), QStringLiteral("526-025-02-74"));
  // Contact data only where the register has them.
  EXPECT_EQ(child<QLineEdit>(&form, "edtPhone")->text(), QStringLiteral("stary telefon"));
  EXPECT_EQ(child<QLineEdit>(&form, "edtWww")->text(), QStringLiteral("www.stara.pl"));
  // The register has one mail address, and it fills both mail fields.
  EXPECT_EQ(child<QLineEdit>(&form, "edtMailPrintable")->text(), QStringLiteral("biuro@krab.pl"));
  EXPECT_EQ(child<QLineEdit>(&form, "edtMailSending")->text(), QStringLiteral("biuro@krab.pl"));
}

// A country code the user left alone stays as stored, so it neither becomes "--" nor makes
// an untouched purchaser a change of printed data.
TEST_F(TFormPurchaserTest, AStoredCountryCodeIsKeptUntilAnotherCountryIsChosen) {
  seller(QStringLiteral("S"));
  struct Case {
    const char* stored;
    const char* choose;  // null: left alone
    bool saved;
    const char* code;
  };
  // XX stands for a code the list does not know, DE for one it does. Left alone, both stay as
  // stored and OK saves nothing, and the same holds for an empty code. Choosing a country replaces
  // either kind.
  const Case cases[] = {{"", nullptr, false, ""},
                        {"XX", nullptr, false, "XX"},
                        {"DE", nullptr, false, "DE"},
                        {"DE", "FRANCJA", true, "FR"},
                        {"XX", "POLSKA", true, "PL"}};
  int n = 0;
  for (const Case& c : cases) {
    const QString ident = QStringLiteral("C%1").arg(++n);
    purchaser(ident);
    invoice(ident + QStringLiteral("/1"), QStringLiteral("S"), ident);
    // Written straight to the table, so that codes the window itself does not offer can be stored
    // before it opens.
    exec(QStringLiteral("UPDATE KONTRAHENCI SET COUNTRY_CODE = ? WHERE IDENT = ?"), {QString::fromUtf8(c.stored), ident});
    const bool saved = edit(ident, [&](TFormPurchaser* f) {
      if (c.choose) child<QComboBox>(f, "cbbCountryCode")->setCurrentText(QString::fromUtf8(c.choose));
    });
    EXPECT_EQ(saved, c.saved) << c.stored;
    EXPECT_EQ(text(QStringLiteral("SELECT COUNTRY_CODE FROM KONTRAHENCI WHERE IDENT = ?"), {ident}), QString::fromUtf8(c.code))
        << c.stored;
  }
}

// A refused save must leave three things as they were: the open window, the texts typed into it
// and the caller's ident, which is still empty at the end.
TEST_F(TFormPurchaserTest, ATakenIdentKeepsTheWindowOpenWithTheInput) {
  purchaser(QStringLiteral("ZAJETY"));
  QString ident;
  TFormPurchaser form(nullptr, *editor, ident, false);
  form.show();
  child<QLineEdit>(&form, "edtIdent")->setText(QStringLiteral("ZAJETY"));
  child<QLineEdit>(&form, "edtName")->setText(QStringLiteral("Jan Nowak"));
  form.btnOkClick();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(shownTexts().last(), message(74));
  EXPECT_EQ(child<QLineEdit>(&form, "edtName")->text(), QStringLiteral("Jan Nowak"));
  // An empty ident is refused as well, with a message of its own.
  child<QLineEdit>(&form, "edtIdent")->setText(QString());
  form.btnOkClick();
  EXPECT_EQ(shownTexts().last(), message(44));
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(ident, QString());
}

// The payment forms come from the one list of payment forms; stored texts show as stored.
TEST_F(TFormPurchaserTest, ListsOfferTheProgramsChoicesAndShowStoredTexts) {
  bank(QStringLiteral("PKO"));
  purchaser(QStringLiteral("ODBIORCA"));
  purchaser(QStringLiteral("STARY"));
  // The stored payment form is misspelt deliberately, so that it matches no entry of the list. The
  // bank and the receiver named here are created above.
  exec(QStringLiteral("UPDATE KONTRAHENCI SET FORMA = 'paypall', TERMIN = '3 dni', RODZAJ = 'faktura RR', WALUTA = 'EUR', "
                      "DOMYSLNE_KONTO = 'PKO', ODBIORCA = 'ODBIORCA', DOWOD_DATA = '2015-06-01' WHERE IDENT = 'STARY'"));
  QString ident = QStringLiteral("STARY");
  TFormPurchaser form(nullptr, *editor, ident, false);
  ASSERT_TRUE(form.loadPurchaser(ident));
  auto* forms = child<QComboBox>(&form, "cbbPaymentMethod");
  EXPECT_EQ(forms->itemText(0), QString());
  EXPECT_GE(forms->findText(QStringLiteral("PayPal")), 1);
  EXPECT_GE(forms->findText(QStringLiteral("PayU")), 1);
  // The stored text is shown in the box without being added to its list, so it does not become a
  // choice for the user.
  EXPECT_EQ(forms->findText(QStringLiteral("paypall")), -1);
  EXPECT_EQ(forms->currentText(), QStringLiteral("paypall"));
  EXPECT_EQ(child<QComboBox>(&form, "cbbDateOfPayment")->currentText(), QStringLiteral("3 dni"));
  EXPECT_EQ(child<QComboBox>(&form, "cbbDefaultDocumentType")->currentText(), QStringLiteral("faktura RR"));
  EXPECT_EQ(child<QComboBox>(&form, "cbbDefaultCurrency")->currentText(), QStringLiteral("EUR"));
  EXPECT_EQ(child<QComboBox>(&form, "cbbDefaultBankAccount")->currentText(), QStringLiteral("PKO"));
  EXPECT_EQ(child<QComboBox>(&form, "cbbDefaultReceiver")->currentText(), QStringLiteral("ODBIORCA"));
  EXPECT_EQ(child<QComboBox>(&form, "cbbDefaultReceiver")->itemText(0), QString());
  EXPECT_TRUE(child<QCheckBox>(&form, "chkIdCardDateOfIssue")->isChecked());
  // Unchanged, it saves nothing.
  form.show();
  // Filling the lists and showing a text that is not among them must not count as a change, so OK
  // ends as cancelled.
  form.btnOkClick();
  EXPECT_EQ(form.result(), QDialog::Rejected);
}

// The editor at both screen sizes, with long texts: nothing is cut or overlaps.
TEST_F(TFormPurchaserTest, TheWindowFitsBothScreens) {
  purchaser(QStringLiteral("DŁUGI"));
  // The texts are stored first and then loaded, so the window is laid out with them as for a real
  // purchaser. It is shown before the looks are taken.
  exec(QStringLiteral("UPDATE KONTRAHENCI SET FIRMA = ?, NAZWISKO = ?, ULICA = ?, UWAGI = ? WHERE IDENT = 'DŁUGI'"),
       {QStringLiteral("Przedsiębiorstwo Handlowo-Usługowe Wielobranżowe „Zielony Krab” spółka z ograniczoną "
                       "odpowiedzialnością spółka komandytowa"),
        QStringLiteral("Grzegorz Brzęczyszczykiewicz-Chrząszczewski"), QStringLiteral("Aleja Jana Pawła II"),
        QStringLiteral("Dostawa wyłącznie w dni robocze\nFaktury wysyłać pocztą")});
  QString ident = QStringLiteral("DŁUGI");
  TFormPurchaser form(nullptr, *editor, ident, false);
  ASSERT_TRUE(form.loadPurchaser(ident));
  form.show();
  look(&form, QStringLiteral("TFormPurchaser"));
  lookInDesktopFont(&form, QStringLiteral("TFormPurchaser"));
}
