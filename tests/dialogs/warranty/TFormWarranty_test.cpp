// The warranty card dialog: the default seller and its place of issue, the alternative
// place, an unknown seller told, and the card previewed as the fields stand.

#include "DialogTestSupport.h"
#include "DocumentsFixture.h"
#include "ModalAnswerer.h"

#include "dialogs/warranty/IWarrantyModel.h"
#include "dialogs/warranty/TFormWarranty.h"
#include "documents/reportform/TFormReports.h"
#include "platform/report/ReportPreview.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

// Opens the warranty card dialog for a given ware and follows what the choice of a seller does to
// the place of issue, then prints the card to the preview. Choosing a seller takes two steps in
// these tests: the name is put into the box, then cbbVendorChange() is called to look it up. The
// default seller is a static setting of Vendor, which must be set before open() and is cleared
// after each test.
class WarrantyDialogTest : public DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    reports.init(&options, configuration.get());
  }
  // The window goes before the model it was constructed on, and both go before the base fixture.
  void TearDown() override {
    Vendor::setDefaultIdent(QString());
    form.reset();
    model.reset();
    DocumentsFixture::TearDown();
  }
  // The model is made first because the window is constructed on it. The events are processed so
  // that the window is fully shown before a test reads its fields.
  TFormWarranty& open(const QString& ware) {
    model = std::make_unique<WarrantyModel>();
    form = std::make_unique<TFormWarranty>(nullptr, *model, ware);
    form->show();
    QApplication::processEvents();
    return *form;
  }
  QString place() { return child<QLineEdit>(form.get(), "edtPlaceOfIssue")->text(); }

  TFormReports reports;
  std::unique_ptr<WarrantyModel> model;
  std::unique_ptr<TFormWarranty> form;
};

TEST_F(WarrantyDialogTest, TheDefaultSellerProposesItsPlaceOfIssue) {
  Vendor::setDefaultIdent(QStringLiteral("SERWIS"));
  // INNY has both a town and an alternative place with its flag set to 1, so choosing it must
  // propose Nowy Sącz and not Tarnów.
  exec(QStringLiteral("UPDATE SPRZEDAWCY SET MIEJSCOWOSC = 'Tarnów', SALTERNATYWNAMIEJSCOWOSC = 'Nowy Sącz', BALTERNATYWNAMIEJSCOWOSC = 1 "
                      "WHERE IDENT = 'INNY'"));
  TFormWarranty& dialog = open(QStringLiteral("Wiertarka \"Bosch\" PSB 500"));
  EXPECT_EQ(child<QComboBox>(&dialog, "cbbVendor")->currentText(), QStringLiteral("SERWIS"));
  EXPECT_EQ(place(), QStringLiteral("Kraków"));
  // The quotation marks in the name must arrive in the field unchanged.
  EXPECT_EQ(child<QPlainTextEdit>(&dialog, "edtWareName")->toPlainText(), QStringLiteral("Wiertarka \"Bosch\" PSB 500"));
  EXPECT_EQ(child<QDateEdit>(&dialog, "dtpDateOfSale")->date(), QDate(2017, 3, 15));
  EXPECT_TRUE(child<QComboBox>(&dialog, "cbbPeriod")->currentText().isEmpty());

  auto* sellers = child<QComboBox>(&dialog, "cbbVendor");
  sellers->setCurrentText(QStringLiteral("INNY"));
  dialog.cbbVendorChange();
  EXPECT_EQ(place(), QStringLiteral("Nowy Sącz"));
  shown.clear();
  sellers->setCurrentText(QStringLiteral("NIKT"));
  dialog.cbbVendorChange();
  EXPECT_EQ(shownTexts(), QStringList{message(117)});
  // A seller that is not found brings message 117 and leaves the place of the previous one
  // standing.
  EXPECT_EQ(place(), QStringLiteral("Nowy Sącz"));
  EXPECT_TRUE(keepPictures(&dialog, QStringLiteral("TFormWarranty")));
}

TEST_F(WarrantyDialogTest, TheCardIsPreviewedAsTheFieldsStand) {
  TFormWarranty& dialog = open(QStringLiteral("Laptop"));
  // No default seller is set in this test, so one is chosen by hand before the preview.
  child<QComboBox>(&dialog, "cbbVendor")->setCurrentText(QStringLiteral("SERWIS"));
  dialog.cbbVendorChange();
  child<QComboBox>(&dialog, "cbbPeriod")->setCurrentText(QStringLiteral("18 miesięcy"));
  QString page;
  // The preview is modal and opens inside the button click, so the click returns only after
  // reject(). The page label has to be copied before that, while the window exists.
  ModalAnswerer<platform::ReportPreview> preview([&](platform::ReportPreview* window) {
    page = child<QLabel>(window, "lblPage")->text();
    window->reject();
  });
  clickButton(&dialog, "btnPreview");
  EXPECT_EQ(page, QStringLiteral("Strona 1 z 1"));
  // Closing the preview leaves the card dialog open.
  EXPECT_TRUE(dialog.isVisible());
}

}  // namespace

namespace {

TEST_F(WarrantyDialogTest, TheOpenerPutsTheWareIntoTheCard) {
  QString ware;
  // The opener makes its own window, so the fixture's form stays empty here and the field is read
  // through the answerer.
  ModalAnswerer<TFormWarranty> dialog([&](TFormWarranty* window) {
    ware = child<QPlainTextEdit>(window, "edtWareName")->toPlainText();
    window->reject();
  });
  showFormWarranty(nullptr, QStringLiteral("Wiertarka udarowa"));
  EXPECT_EQ(ware, QStringLiteral("Wiertarka udarowa"));
}

}  // namespace
