// The seller editor over the business database: the save mode pictures give, the background
// file, the announcement of an incomplete seller, the mail settings and templates, the bank
// accounts and numbering schemes edited from it, and its fit on both screens.

#include "DialogFixture.h"
#include "ModalAnswerer.h"

#include "dialogs/banks/TFormBankAccount.h"
#include "dialogs/sellers/TFormVendor.h"
#include "dialogs/sellers/VendorDialogs.h"
#include "dialogs/sellers/VendorEditor.h"
#include "platform/widgets/RadioGroup.h"
#include "records/sellers/Vendor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The editor's work on the database and the data folder, with the choices a user makes in
// other windows given by the test.
class TestEditor final : public VendorEditor {
 public:
  using VendorEditor::VendorEditor;
  QString choosePictureFile(QWidget*, bool bitmapsOnly) override {
    chosenBitmapsOnly << bitmapsOnly;
    return pictureFile;
  }
  void announceIncomplete(QWidget*) override { ++announced; }
  bool editNumbering(QWidget*, const QString& vendorIdent, const QString&, QString& scheme) override {
    numberingFor << vendorIdent;
    if (numberingAnswer.isEmpty()) return false;
    scheme = numberingAnswer;
    return true;
  }
  QString pictureFile;
  QList<bool> chosenBitmapsOnly;
  int announced = 0;
  QStringList numberingFor;
  QString numberingAnswer;
};

}  // namespace

class TFormVendorTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    editor = std::make_unique<TestEditor>(configuration.get(), nullptr, ini.get());
    picture = configuration->getDataFolder() + QStringLiteral("picture.bmp");
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    ASSERT_TRUE(image.save(picture, "BMP"));
    editor->pictureFile = picture;
  }
  std::unique_ptr<TFormVendor> opened(const QString& ident) {
    auto form = std::make_unique<TFormVendor>(nullptr, *editor, identRef);
    identRef = ident;
    EXPECT_TRUE(form->loadVendor(ident)) << ident.toStdString();
    form->show();
    return form;
  }
  int versions(const QString& ident) { return count(QStringLiteral("SPRZEDAWCY WHERE IDENT STARTING WITH ? AND WIDOCZNY = 0"), {ident}); }
  QString background(const QString& ident) { return Vendor::backgroundImageFile(configuration->getDataFolder(), ident); }

  // Made once the fixture has its configuration.
  std::unique_ptr<TestEditor> editor;
  QString identRef;
  QString picture;
};

// A new logo is printed data although no text changed: a used seller keeps its former row.
// A new background alone is a change too: saved in place, its file written under the ident.
TEST_F(TFormVendorTest, PicturesDecideTheSaveMode) {
  struct Case {
    const char* what;
    void (TFormVendor::*load)();
    int result;
    int versions;
    bool file;
  };
  const Case cases[] = {{"nothing", nullptr, QDialog::Rejected, 0, false},
                        {"a new logo", &TFormVendor::btnLoadLogoClick, QDialog::Accepted, 1, false},
                        {"a new signature", &TFormVendor::btnLoadSignatureClick, QDialog::Accepted, 1, false},
                        {"only a background", &TFormVendor::btnWczytajTloClick, QDialog::Accepted, 0, true}};
  purchaser(QStringLiteral("K"));
  int n = 0;
  for (const Case& c : cases) {
    const QString ident = QStringLiteral("S%1").arg(++n);
    seller(ident);
    invoice(ident + QStringLiteral("/1"), ident, QStringLiteral("K"));
    auto form = opened(ident);
    if (c.load) (form.get()->*c.load)();
    form->btnOKClick();
    EXPECT_EQ(form->result(), c.result) << c.what;
    EXPECT_EQ(versions(ident), c.versions) << c.what;
    EXPECT_EQ(QFile::exists(background(ident)), c.file) << c.what;
  }
  EXPECT_EQ(editor->chosenBitmapsOnly, (QList<bool>{false, false, true}));
  const QStringList expected = {message(119), message(120), message(149)};
  EXPECT_EQ(shownTexts(), expected);
  Vendor withLogo;
  ASSERT_EQ(withLogo.load(QStringLiteral("S2"), false), 1);
  EXPECT_EQ(QImage::fromData(withLogo.getLogo()).size(), QSize(40, 20));
}

// A picture that cannot be read keeps the one shown before and changes nothing.
TEST_F(TFormVendorTest, AnUnreadablePictureChangesNothing) {
  seller(QStringLiteral("S"));
  auto form = opened(QStringLiteral("S"));
  editor->pictureFile = configuration->getDataFolder() + QStringLiteral("picture.gif");
  QFile::copy(picture, editor->pictureFile);
  form->btnLoadLogoClick();
  EXPECT_EQ(shownTexts(), (QStringList{message(119), message(27)}));
  form->btnOKClick();
  EXPECT_EQ(form->result(), QDialog::Rejected);
}

// The background follows a renamed ident, and a seller without NIP is announced and saved.
TEST_F(TFormVendorTest, ARenameTakesTheBackgroundAlongAndAnIncompleteSellerIsAnnounced) {
  seller(QStringLiteral("STARY"));
  QImage bg(10, 14, QImage::Format_RGB32);
  bg.fill(Qt::white);
  ASSERT_TRUE(bg.save(background(QStringLiteral("STARY")), "BMP"));
  auto form = opened(QStringLiteral("STARY"));
  child<QLineEdit>(form.get(), "edtIdent")->setText(QStringLiteral("  NOWY/1 "));
  child<QLineEdit>(form.get(), "edtNip")->clear();
  form->btnOKClick();
  ASSERT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(identRef, QStringLiteral("NOWY/1"));
  EXPECT_EQ(editor->announced, 1);
  EXPECT_FALSE(QFile::exists(background(QStringLiteral("STARY"))));
  EXPECT_EQ(QImage(background(QStringLiteral("NOWY/1"))).size(), QSize(10, 14));
  EXPECT_TRUE(background(QStringLiteral("NOWY/1")).endsWith(QStringLiteral("bg_NOWY_1.bmp")));
  EXPECT_EQ(count(QStringLiteral("SPRZEDAWCY WHERE IDENT = 'NOWY/1' AND COALESCE(NIP, '') = ''")), 1);
}

// A seller's tax id typed with a wrong check digit is saved only when the user keeps it.
TEST_F(TFormVendorTest, AWrongNipCheckDigitIsSavedOnlyWhenTheUserKeepsIt) {
  seller(QStringLiteral("S"));
  auto form = opened(QStringLiteral("S"));
  child<QLineEdit>(form.get(), "edtNip")->setText(QStringLiteral("1234563219"));
  answer = MessageBoxRequest::Answer::No;
  form->btnOKClick();
  EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Numer NIP 1234563219 ma błędną cyfrę kontrolną: być może jest "
                                                     "w nim literówka.\nCzy mimo to zapisać go w tej postaci?")});
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(text(QStringLiteral("SELECT NIP FROM SPRZEDAWCY WHERE IDENT = 'S'")), QStringLiteral("1234563218"));
  answer = MessageBoxRequest::Answer::Yes;
  form->btnOKClick();
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(text(QStringLiteral("SELECT NIP FROM SPRZEDAWCY WHERE IDENT = 'S'")), QStringLiteral("1234563219"));
}

TEST_F(TFormVendorTest, TheMailAddressProposesItsProvidersServer) {
  QString ident;
  TFormVendor form(nullptr, *editor, ident);
  auto* email = child<QLineEdit>(&form, "edtEmail");
  auto* server = child<QLineEdit>(&form, "edtServer");
  auto* port = child<QLineEdit>(&form, "edtPort");
  struct Case {
    const char* email;
    const char* server;
    const char* port;
    const char* keptEmail;
  };
  server->setText(QStringLiteral("smtp.firma.pl"));
  port->setText(QStringLiteral("587"));
  const Case cases[] = {
      {"jan@firma.pl", "smtp.firma.pl", "587", "jan@firma.pl"},
      {"jan@gmail.com", "smtp.gmail.com", "465", "jan@gmail.com"},
      {"ala@op.pl", "smtp.poczta.onet.pl", "465", "ala@op.pl"},
      {"jan@nieznana.example", "smtp.poczta.onet.pl", "465", "jan@nieznana.example"},
      {"jan@wp", "smtp.poczta.onet.pl", "465", ""},  // refused: emptied, no proposal
  };
  for (const Case& c : cases) {
    email->setText(QString::fromUtf8(c.email));
    QTest::keyClick(email, Qt::Key_Return);
    EXPECT_EQ(server->text(), QString::fromUtf8(c.server)) << c.email;
    EXPECT_EQ(port->text(), QString::fromUtf8(c.port)) << c.email;
    EXPECT_EQ(email->text(), QString::fromUtf8(c.keptEmail)) << c.email;
  }
  EXPECT_EQ(shownTexts(), QStringList{message(12)});
}

// A new seller starts with the four default templates and the first one shown; a stored
// seller shows its own, empty ones included; the province is kept in capitals and an empty
// port is stored as 0 and shown empty again.
TEST_F(TFormVendorTest, TemplatesProvinceAndPort) {
  exec(QStringLiteral("INSERT INTO NUMERACJE (ID_NUMERACJI, FORMAT) VALUES ('standard', '#N/#MM/#YYYY')"));
  QString ident;
  TFormVendor form(nullptr, *editor, ident);
  form.show();
  auto* choice = child<RadioGroup>(&form, "rgEmailContent");
  EXPECT_EQ(choice->itemIndex(), 0);
  EXPECT_EQ(child<QLineEdit>(&form, "edtMailTopic1")->text(), QStringLiteral("Faktura"));
  EXPECT_EQ(child<QPlainTextEdit>(&form, "edtMailContent3")->toPlainText(),
            QStringLiteral("Informujemy, że dnia <DATA_PL>, minął termin płatności za fakturę nr <NR>."));
  EXPECT_EQ(child<QLabel>(&form, "lblSubject")->text(), QStringLiteral("Temat"));
  choice->setItemIndex(3);
  EXPECT_EQ(child<QLabel>(&form, "lblSubject")->text(), QStringLiteral("Temat wezwania do zapłaty"));
  EXPECT_EQ(child<QLabel>(&form, "lblContent")->text(), QStringLiteral("Treść wezwania do zapłaty"));
  EXPECT_FALSE(child<QLineEdit>(&form, "edtMailTopic4")->isHidden());
  EXPECT_TRUE(child<QLineEdit>(&form, "edtMailTopic1")->isHidden());
  EXPECT_TRUE(child<QPlainTextEdit>(&form, "edtMailContent1")->isHidden());
  child<QToolButton>(&form, "btnInfo4")->click();
  EXPECT_EQ(shownTexts(), QStringList{message(16)});

  child<QLineEdit>(&form, "edtIdent")->setText(QStringLiteral("NOWY"));
  auto* province = child<QComboBox>(&form, "cbbProvince");
  province->setEditText(QStringLiteral("świętokrzyskie"));
  form.cbbProvinceExit();
  EXPECT_EQ(province->currentText(), QStringLiteral("ŚWIĘTOKRZYSKIE"));
  child<QPlainTextEdit>(&form, "edtMailContent2")->clear();
  form.btnOKClick();
  ASSERT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(text(QStringLiteral("SELECT WOJEWODZTWO FROM SPRZEDAWCY WHERE IDENT = 'NOWY'")), QStringLiteral("ŚWIĘTOKRZYSKIE"));
  EXPECT_EQ(value(QStringLiteral("SELECT PORT FROM SPRZEDAWCY WHERE IDENT = 'NOWY'")).toInt(), 0);

  auto again = opened(QStringLiteral("NOWY"));
  EXPECT_EQ(child<QLineEdit>(again.get(), "edtPort")->text(), QString());
  EXPECT_EQ(child<QPlainTextEdit>(again.get(), "edtMailContent2")->toPlainText(), QString());
  EXPECT_EQ(child<QLineEdit>(again.get(), "edtMailTopic4")->text(), QStringLiteral("Wezwanie do zapłaty"));
}

// Accounts are added, edited and removed in their own window and stored at once; the
// seller's choice of accounts is stored by OK only.
TEST_F(TFormVendorTest, BankAccountsAreChosenAddedAndRemoved) {
  seller(QStringLiteral("S"));
  seller(QStringLiteral("INNY"));
  bank(QStringLiteral("WSPOLNE"));
  exec(QStringLiteral("UPDATE SPRZEDAWCY SET ID_BANK_POD = 'WSPOLNE' WHERE IDENT = 'INNY'"));
  auto form = opened(QStringLiteral("S"));
  auto* main = child<QComboBox>(form.get(), "cbbMainBank");
  EXPECT_EQ(main->currentText(), QString());
  {
    ModalAnswerer<TFormBankAccount> answer([](TFormBankAccount* bankForm) {
      child<QLineEdit>(bankForm, "edtID")->setText(QStringLiteral("MOJE"));
      child<QLineEdit>(bankForm, "edtBankName")->setText(QStringLiteral("Mój bank"));
      child<QPlainTextEdit>(bankForm, "edtAccountNumber")->setPlainText(QStringLiteral("11 2222"));
      QTest::mouseClick(child<QPushButton>(bankForm, "btnOK"), Qt::LeftButton);
    });
    form->btnAddBankClick();
  }
  EXPECT_EQ(main->currentText(), QStringLiteral("MOJE"));
  EXPECT_EQ(main->toolTip(), QStringLiteral("Mój bank 11 2222"));
  EXPECT_GE(child<QComboBox>(form.get(), "cbbForeignBank")->findText(QStringLiteral("MOJE")), 0);
  {
    ModalAnswerer<TFormBankAccount> answer([](TFormBankAccount* bankForm) {
      EXPECT_EQ(child<QLineEdit>(bankForm, "edtBankName")->text(), QStringLiteral("Mój bank"));
      child<QLineEdit>(bankForm, "edtID")->setText(QStringLiteral("MOJE2"));
      QTest::mouseClick(child<QPushButton>(bankForm, "btnOK"), Qt::LeftButton);
    });
    form->btnEditBankClick();
  }
  EXPECT_EQ(main->currentText(), QStringLiteral("MOJE2"));
  // An account another seller uses cannot go (question 6 answered yes, then 66).
  main->setCurrentIndex(main->findText(QStringLiteral("WSPOLNE")));
  shown.clear();
  form->btnRemoveBankClick();
  EXPECT_EQ(shownTexts(), (QStringList{QStringLiteral("Czy na pewno usunąć wybrany rekord?"), message(66)}));
  main->setCurrentIndex(main->findText(QStringLiteral("MOJE2")));
  form->btnRemoveBankClick();
  EXPECT_EQ(count(QStringLiteral("KONTO_BANKOWE WHERE ID_BANKU = 'MOJE2'")), 0);
  EXPECT_EQ(main->findText(QStringLiteral("MOJE2")), -1);
  EXPECT_EQ(main->currentText(), QString());
  // No account chosen: "Edytuj" says so.
  shown.clear();
  form->btnEditBankClick();
  EXPECT_EQ(shownTexts(), QStringList{message(64)});
  main->setCurrentIndex(main->findText(QStringLiteral("WSPOLNE")));
  form->btnOKClick();
  ASSERT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(text(QStringLiteral("SELECT ID_BANK_POD FROM SPRZEDAWCY WHERE IDENT = 'S'")), QStringLiteral("WSPOLNE"));
}

// A scheme handed back by the numbering window is chosen, and "Anuluj" then ends with OK;
// a seller without a scheme cannot be saved.
TEST_F(TFormVendorTest, TheNumberingWindowsSchemeIsTakenAndNeeded) {
  seller(QStringLiteral("S"), QStringLiteral("stara"));
  exec(QStringLiteral("INSERT INTO NUMERACJE (ID_NUMERACJI, FORMAT) VALUES ('nowa', '#N/#YYYY')"));
  exec(QStringLiteral("DELETE FROM NUMERACJE WHERE ID_NUMERACJI = 'stara'"));
  auto form = opened(QStringLiteral("S"));
  auto* schemes = child<QComboBox>(form.get(), "cbbNumerationId");
  EXPECT_EQ(schemes->currentIndex(), -1);
  form->btnOKClick();
  EXPECT_EQ(shownTexts(), QStringList{message(52)});
  EXPECT_TRUE(form->isVisible());
  form->btnModyfikujNumeracjeClick();  // the window handed nothing back
  editor->numberingAnswer = QStringLiteral("nowa");
  form->btnModyfikujNumeracjeClick();
  EXPECT_EQ(editor->numberingFor, (QStringList{QStringLiteral("S"), QStringLiteral("S")}));
  EXPECT_EQ(schemes->currentText(), QStringLiteral("nowa"));
  QTest::keyClick(child<QLineEdit>(form.get(), "edtName"), Qt::Key_Escape);
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(text(QStringLiteral("SELECT ID_NUMERACJI FROM SPRZEDAWCY WHERE IDENT = 'S'")), QStringLiteral("stara"));
}

TEST_F(TFormVendorTest, TheOpenersGiveFalseForAnUnknownSellerAndFitBothScreens) {
  QString unknown = QStringLiteral("BRAK");
  EXPECT_FALSE(showFormVendorEdit(nullptr, nullptr, configuration.get(), nullptr, ini.get(), unknown));
  EXPECT_EQ(shownTexts(), QStringList{message(117)});

  seller(QStringLiteral("DŁUGI"));
  exec(QStringLiteral("UPDATE SPRZEDAWCY SET FIRMA = ?, NAZWISKO2 = ?, ID_BANK_POD = 'PKO' WHERE IDENT = 'DŁUGI'"),
       {QStringLiteral("Przedsiębiorstwo Handlowo-Usługowe Wielobranżowe „Zielony Krab” spółka z ograniczoną "
                       "odpowiedzialnością spółka komandytowa"),
        QStringLiteral("Grzegorz Brzęczyszczykiewicz-Chrząszczewski")});
  bank(QStringLiteral("PKO"));
  auto form = opened(QStringLiteral("DŁUGI"));
  form->btnLoadLogoClick();
  auto* pages = child<QTabWidget>(form.get(), "pcVendor");
  for (int page = 0; page < pages->count(); ++page) {
    pages->setCurrentIndex(page);
    look(form.get(), QStringLiteral("TFormVendor-%1").arg(page));
  }
  // At 1024×768 in a desktop's larger font the editor is wider than the screen: it opens
  // inside it, its contents scrolling, "OK" and "Anuluj" within reach.
  auto large = opened(QStringLiteral("DŁUGI"));
  lookInDesktopFont(large.get(), QStringLiteral("TFormVendor"));
  for (const char* button : {"btnOK", "btnAnuluj"}) {
    QWidget* control = child<QWidget>(large.get(), button);
    EXPECT_TRUE(control->isVisibleTo(large.get())) << button;
    EXPECT_TRUE(large->rect().contains(QRect(control->mapTo(large.get(), QPoint()), control->size()))) << button;
  }
}
