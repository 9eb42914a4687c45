// The goods release dialog: the invoice's items not yet released, ticked; a note that came
// out releases the ticked ones (and only then), the list then shows what is left; the
// remarks and the header kept for the next release.

#include "DialogTestSupport.h"
#include "DocumentsFixture.h"
#include "ModalAnswerer.h"

#include "core/settings/Settings.h"
#include "database/TFormDatabase.h"
#include "dialogs/release/ReleaseModel.h"
#include "dialogs/release/TFormWydanie.h"
#include "documents/items/DocumentItems.h"
#include "documents/parts/Signature.h"
#include "documents/reportform/TFormReports.h"
#include "platform/report/ReportPreview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>

namespace {

const QString kInvoice = QStringLiteral("FV 7/03/2017");

class ReleaseDialogTest : public DocumentsFixture {
 protected:
  // Stores one invoice with three items numbered 1 to 3, none released, and sends PDFs to the
  // temporary home. The base class runs first because the inserts need its database.
  void SetUp() override {
    DocumentsFixture::SetUp();
    reports.init(&options, configuration.get());
    settings = newSettings(home.home().root() + QStringLiteral("/settings.xml"));
    exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, RODZAJ, DATA_WYST, WALUTA, "
                        "LICZOD) VALUES (?, 'SERWIS', 'ZGODA', 0, '2017-03-10', 'zł', 'netto')"),
         {kInvoice});
    int lp = 0;
    for (const char* name : {"Laptop serwisowy", "Torba na laptopa", "Kabel USB-C"})
      exec(QStringLiteral("INSERT INTO WYST_POZYCJE (NR_LUMENO, LP, NAZWA, JM, ILOSC, VAT, NETTO_JEDN, NETTO, BRUTTO, "
                          "WYDANO) VALUES (?, ?, ?, 'szt.', 1, '23', 100, 100, 123, 0)"),
           {kInvoice, ++lp, QString::fromUtf8(name)});
    options.setAutoPdf(true);
    options.setPdfFolder(home.home().root() + QLatin1Char('/'));
  }
  // The dialog goes before the base class takes down what it works on. A test that has already
  // closed it loses nothing, as closeDialog() accepts a missing form.
  void TearDown() override {
    closeDialog();
    DocumentsFixture::TearDown();
  }
  // Builds the items, parties, remarks and model anew, so a second open() shows what was stored
  // and not what the former dialog held. The model gets plain pointers to the fixture's members,
  // which must stay as they are while the form lives.
  TFormWydanie& open() {
    items = held(newDocumentItemsDB(module->dataset(QStringLiteral("PozycjeZbiorcze")), nullptr, nullptr));
    items->getDocumentType().kind = 0;
    parties = {held(seller()), held(buyer())};
    remarks = held(new signature(QStringLiteral("Jan Magazynier"), QStringLiteral("Anna Nowak"), true, QString(),
                                 signature::NoRemarks));
    model = std::make_unique<ReleaseModel>(&options, kInvoice, QDate(2017, 3, 10), items.get(), parties.first.get(),
                                           parties.second.get(), remarks.get(), *settings);
    form = std::make_unique<TFormWydanie>(nullptr, *model);
    // Shown without exec(), so the test goes on and can work the widgets directly.
    form->show();
    QApplication::processEvents();
    return *form;
  }
  // Rejecting first lets the dialog store what it keeps on closing. The form is then destroyed
  // before the model, which it was given by reference.
  void closeDialog() {
    if (form) form->reject();
    form.reset();
    model.reset();
  }
  // The rows share one object name, so this gives a box per listed item in list order. Ask again
  // after a note or a switch of the list, since the rows change.
  QList<QCheckBox*> ticks() { return form->findChildren<QCheckBox*>(QStringLiteral("DB_Wydaj")); }
  QStringList names() {
    QStringList shown;
    for (QLineEdit* name : form->findChildren<QLineEdit*>(QStringLiteral("DB_Nazwa"))) shown << name->text();
    return shown;
  }
  // One digit per item in LP order: "110" means the first two are released and the third is not.
  QString released() {
    QString marks;
    forEachRow(QStringLiteral("SELECT WYDANO FROM WYST_POZYCJE WHERE NR_LUMENO = ? ORDER BY LP"), {kInvoice},
               [&](platform::Dataset& row) { marks += QString::number(row.asInteger(QStringLiteral("WYDANO"))); });
    return marks;
  }

  TFormReports reports;
  ReleasePtr<ISettings> settings;
  SmartRef<IDocumentItems> items;
  std::pair<SmartRef<Vendor>, SmartRef<Purchaser>> parties;
  SmartRef<signature> remarks;
  std::unique_ptr<ReleaseModel> model;
  std::unique_ptr<TFormWydanie> form;
};

TEST_F(ReleaseDialogTest, TheTickedItemsAreReleasedByTheNoteAndTheRestIsListedNextTime) {
  TFormWydanie& dialog = open();
  EXPECT_EQ(names(), (QStringList{"Laptop serwisowy", "Torba na laptopa", "Kabel USB-C"}));
  ASSERT_EQ(ticks().size(), 3);
  for (QCheckBox* tick : ticks()) EXPECT_TRUE(tick->isChecked());
  EXPECT_FALSE(child<QLabel>(&dialog, "lblWybraneTowary")->isVisible());
  EXPECT_TRUE(keepPictures(&dialog, QStringLiteral("TFormWydanie")));

  // A preview releases nothing.
  ModalAnswerer<platform::ReportPreview> preview([](platform::ReportPreview* window) { window->reject(); });
  // The answerer above must already exist, because the preview is modal and would otherwise hold
  // this click.
  clickButton(&dialog, "btnPodglad");
  EXPECT_EQ(released(), QStringLiteral("000"));

  // With the third item unticked, the note takes the first two: the marks go from "000" to "110"
  // and the PDF names the laptop but not the cable.
  ticks()[2]->setChecked(false);
  clickButton(&dialog, "btnPDF");
  EXPECT_EQ(released(), QStringLiteral("110"));
  const QStringList written = QDir(home.home().root()).entryList({QStringLiteral("Wydanie_towaru_*.pdf")});
  // Fatal, because the name of the one file found is used on the next line.
  ASSERT_EQ(written.size(), 1);
  const QString pdf = home.home().root() + QLatin1Char('/') + written.first();
  const QString text = pdfText(pdf);
  EXPECT_TRUE(text.contains(QStringLiteral("Laptop serwisowy")));
  EXPECT_FALSE(text.contains(QStringLiteral("Kabel USB-C")));
  keepPages(pdf, QStringLiteral("tocarra-dialogs/wydanie"));
  // The list then shows what is left, with the note.
  EXPECT_EQ(names(), QStringList{"Kabel USB-C"});
  EXPECT_TRUE(child<QLabel>(&dialog, "lblWybraneTowary")->isVisible());
  EXPECT_TRUE(keepPictures(&dialog, QStringLiteral("TFormWydanie_reszta")));

  // The same list after reopening shows that the release came from the database and was not just
  // hidden in the old window.
  closeDialog();
  open();
  EXPECT_EQ(names(), QStringList{"Kabel USB-C"});
  clickButton(form.get(), "btnPokazTowary");
  EXPECT_EQ(names().size(), 3);
  EXPECT_EQ(child<QPushButton>(form.get(), "btnPokazTowary")->text(), QStringLiteral("Ukryj wydane towary"));
  // With released items shown again, the laptop comes back unticked and the cable, still to be
  // released, stays ticked.
  EXPECT_FALSE(ticks()[0]->isChecked());
  EXPECT_TRUE(ticks()[2]->isChecked());
}

TEST_F(ReleaseDialogTest, ANoteThatDidNotComeOutReleasesNothing) {
  // This folder does not exist, so the PDF cannot be written. The marks must stay "000" and the
  // three items stay listed.
  options.setPdfFolder(home.home().root() + QStringLiteral("/brak/folderu/"));
  TFormWydanie& dialog = open();
  clickButton(&dialog, "btnPDF");
  EXPECT_EQ(released(), QStringLiteral("000"));
  EXPECT_EQ(names().size(), 3);
}

TEST_F(ReleaseDialogTest, RemarksAndTheHeaderAreKeptForTheNextRelease) {
  TFormWydanie& dialog = open();
  EXPECT_EQ(child<QComboBox>(&dialog, "cbbNaglowek")->currentText(), QStringLiteral("WZ (WYDANIE ZEWNĘTRZNE)"));
  EXPECT_FALSE(child<QPlainTextEdit>(&dialog, "edtUwagi")->isEnabled());
  child<QCheckBox>(&dialog, "checkBoxUwagi")->setChecked(true);
  EXPECT_TRUE(child<QPlainTextEdit>(&dialog, "edtUwagi")->isEnabled());
  child<QPlainTextEdit>(&dialog, "edtUwagi")->setPlainText(QStringLiteral("Odbiór osobisty"));
  // A header typed but never printed is not kept.
  child<QComboBox>(&dialog, "cbbNaglowek")->setCurrentText(QStringLiteral("Dokument zbiorczy"));
  // Closing stores the remarks and their tick even without a printed note, while the header is
  // stored by a note, as the second half of the test shows.
  closeDialog();
  EXPECT_EQ(settings->get(QStringLiteral("WzNotes")), std::make_pair(true, QStringLiteral("Odbiór osobisty")));
  EXPECT_EQ(ini->getString(QStringLiteral("Wydanie"), QStringLiteral("naglowek"), QString()),
            QStringLiteral("WZ (WYDANIE ZEWNĘTRZNE)"));

  open();
  EXPECT_TRUE(child<QCheckBox>(form.get(), "checkBoxUwagi")->isChecked());
  // The same header as before, this time followed by a PDF: now both it and the ticked prices box
  // are found in the settings file.
  child<QComboBox>(form.get(), "cbbNaglowek")->setCurrentText(QStringLiteral("Dokument zbiorczy"));
  child<QCheckBox>(form.get(), "checkCeny")->setChecked(true);
  clickButton(form.get(), "btnPDF");
  closeDialog();
  EXPECT_EQ(ini->getString(QStringLiteral("Wydanie"), QStringLiteral("naglowek"), QString()),
            QStringLiteral("Dokument zbiorczy"));
  EXPECT_TRUE(ini->getBool(QStringLiteral("Wydanie"), QStringLiteral("ceny"), false));
}

}  // namespace

namespace {

TEST_F(ReleaseDialogTest, TheOpenerReadsTheInvoiceItsPartiesAndItems) {
  QString buyerCompany;
  QStringList listed;
  // The values are copied out inside the answerer, because the window is gone once
  // showFormWydanie() returns.
  ModalAnswerer<TFormWydanie> dialog([&](TFormWydanie* window) {
    buyerCompany = child<QLineEdit>(window, "edtFirmaNabywcy")->text();
    for (QLineEdit* name : window->findChildren<QLineEdit*>(QStringLiteral("DB_Nazwa"))) listed << name->text();
    window->reject();
  });
  showFormWydanie(nullptr, kInvoice, 0, remarks.get(), &options, *settings);
  EXPECT_EQ(buyerCompany, QStringLiteral("Łódzka Spółdzielnia \"Zgoda\""));
  EXPECT_EQ(listed.size(), 3);
  // An invoice that is not stored shows nothing.
  showFormWydanie(nullptr, QStringLiteral("FV 999"), 0, remarks.get(), &options, *settings);
  // The answerer was still waiting during the second call, so a count of one proves that the
  // unknown invoice opened no window.
  EXPECT_EQ(dialog.answered(), 1);
}

}  // namespace
