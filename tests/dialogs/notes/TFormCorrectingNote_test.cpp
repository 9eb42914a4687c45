// The correcting note dialog: the seller's next number for a new note, the texts filled
// from the seller, the buyer or the items, typing held to 250 characters, the captions of a
// purchase invoice's note, and saving that asks before overwriting.

#include "DialogTestSupport.h"
#include "DocumentsFixture.h"

#include "dialogs/notes/CorrectingNoteModel.h"
#include "dialogs/notes/TFormCorrectingNote.h"
#include "documents/notes/CorrectingNote.h"
#include "documents/reportform/TFormReports.h"

#include <QDateEdit>
#include <QPlainTextEdit>

namespace {

// Drives the correcting note dialog for invoice 12/03/2017, which SetUp stores with a single item.
// open() builds a note, a model on that note and a form on that model, and the tests then click
// the fill buttons, type or save. Results are checked in the text boxes, in the note object and in
// the LUMENO_NOTY table. The last test hands its own note to the opener function and checks that
// the edits come back in it.
class CorrectingNoteDialogTest : public DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    reports.init(&options, configuration.get());
    exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, RODZAJ, DATA_WYST, WALUTA) "
                        "VALUES ('12/03/2017', 'SERWIS', 'ZGODA', 0, '2017-03-10', 'zł')"));
    exec(QStringLiteral("INSERT INTO WYST_POZYCJE (NR_LUMENO, LP, NAZWA, PKWIU, KLASA, OPIS) "
                        "VALUES ('12/03/2017', 1, 'Laptop Lenovo', '62.01.11', 'A', '')"));
  }
  void TearDown() override {
    // Taken down in the reverse order of building: the form was built on the model and the model
    // on the note.
    form.reset();
    model.reset();
    note.reset();
    DocumentsFixture::TearDown();
  }
  // An empty number asks for a new note, which gets the next free number; a given number is kept
  // as it is. typ chooses between the sales and the purchase invoice variants.
  TFormCorrectingNote& open(int typ, const QString& number = {}) {
    auto v = held(seller());
    auto b = held(buyer());
    // Both dates lie in March 2017, which agrees with the 03/2017 in the number the tests expect;
    // the second one equals the issue date of the stored invoice.
    note = std::make_unique<CorrectingNote>(&options, v.get(), b.get(), number, QStringLiteral("12/03/2017"), QString(),
                                            QString(), QDate(2017, 3, 15), QDate(2017, 3, 10), typ);
    model = std::make_unique<CorrectingNoteModel>(*note, &options);
    form = std::make_unique<TFormCorrectingNote>(nullptr, *model);
    form->show();
    QApplication::processEvents();
    return *form;
  }
  QPlainTextEdit* memo(const char* name) { return child<QPlainTextEdit>(form.get(), name); }

  TFormReports reports;
  std::unique_ptr<CorrectingNote> note;
  std::unique_ptr<CorrectingNoteModel> model;
  std::unique_ptr<TFormCorrectingNote> form;
};

TEST_F(CorrectingNoteDialogTest, ANewNoteIsNumberedAndFilledFromTheRecords) {
  TFormCorrectingNote& dialog = open(CorrectingNote::SalesInvoice);
  EXPECT_EQ(child<QLineEdit>(&dialog, "edtNoteNumber")->text(), QStringLiteral("1/03/2017"));
  // The number is in the note object as soon as the dialog opens, not only after saving.
  EXPECT_EQ(note->getNumber(), QStringLiteral("1/03/2017"));
  EXPECT_EQ(child<QLineEdit>(&dialog, "edtDocumentNumber")->text(), QStringLiteral("12/03/2017"));
  EXPECT_FALSE(child<QLineEdit>(&dialog, "edtDocumentNumber")->isEnabled());
  EXPECT_EQ(child<QAbstractButton>(&dialog, "btnVendor")->text(), QStringLiteral("Sprzedawcę"));

  // Text typed beforehand shows that the button replaces the contents: if it appended, the
  // startsWith check below would fail.
  memo("mTextBefore")->setPlainText(QStringLiteral("coś wpisanego"));
  clickButton(&dialog, "btnVendor");
  const QString sellerText = memo("mTextBefore")->toPlainText();
  EXPECT_TRUE(sellerText.startsWith(QStringLiteral("Serwis Żółw Grzegorz Brzęczyszczykiewicz\n"))) << sellerText.toStdString();
  EXPECT_TRUE(sellerText.contains(QStringLiteral("6770001234"))) << sellerText.toStdString();
  // One click fills both boxes with the same text.
  EXPECT_EQ(memo("mTextAfter")->toPlainText(), sellerText);
  // The items take the place of the seller's data in the box, hence the second check that the
  // seller's name is gone.
  clickButton(&dialog, "btnWare");
  EXPECT_TRUE(memo("mTextAfter")->toPlainText().contains(QStringLiteral("Laptop Lenovo")));
  EXPECT_FALSE(memo("mTextAfter")->toPlainText().contains(QStringLiteral("Serwis Żółw")));
  clickButton(&dialog, "btnPurchaser");
  EXPECT_TRUE(memo("mTextBefore")->toPlainText().startsWith(QStringLiteral("Łódzka Spółdzielnia")));
  EXPECT_TRUE(keepPictures(&dialog, QStringLiteral("TFormCorrectingNote")));
}

TEST_F(CorrectingNoteDialogTest, TypingStopsAt250CharactersWhileLoadedLinesAreKeptWhole) {
  TFormCorrectingNote& dialog = open(CorrectingNote::SalesInvoice);
  QPlainTextEdit* after = memo("mTextAfter");
  after->clear();
  after->setFocus();
  // The keys are sent one by one because the limit applies to typing: of 260 letters the last 10
  // are refused.
  for (int i = 0; i < 260; ++i) QTest::keyClick(after, Qt::Key_A);
  EXPECT_EQ(after->toPlainText().size(), 250);
  after->clear();
  // appendLine() adds text from the program and isn't cut, so all 300 characters stay. The box is
  // cleared first, so the size counts this line alone.
  dialog.appendLine(QString(300, QLatin1Char('x')));
  EXPECT_EQ(after->toPlainText().size(), 300);
}

TEST_F(CorrectingNoteDialogTest, APurchaseInvoicesNoteTradesTheCaptionsNotTheRecords) {
  // For a purchase invoice only the captions trade places: btnVendor reads "Nabywcę" but still
  // fills in the seller's record, as the last check shows.
  TFormCorrectingNote& dialog = open(CorrectingNote::PurchaseInvoice);
  EXPECT_EQ(child<QAbstractButton>(&dialog, "btnVendor")->text(), QStringLiteral("Nabywcę"));
  EXPECT_EQ(child<QAbstractButton>(&dialog, "btnPurchaser")->text(), QStringLiteral("Sprzedawcę"));
  clickButton(&dialog, "btnVendor");
  EXPECT_TRUE(memo("mTextBefore")->toPlainText().startsWith(QStringLiteral("Serwis Żółw")));
}

TEST_F(CorrectingNoteDialogTest, SavingTwiceWithOneNumberAsksBeforeOverwriting) {
  TFormCorrectingNote& first = open(CorrectingNote::SalesInvoice);
  // The spaces around the text are there to be trimmed: the stored row is looked up as
  // 'Piotrkowska 10' without them.
  memo("mTextBefore")->setPlainText(QStringLiteral("  Piotrkowska 10  "));
  memo("mTextAfter")->setPlainText(QStringLiteral("Piotrkowska 100"));
  clickButton(&first, "btnSave");
  EXPECT_EQ(first.result(), QDialog::Accepted);
  EXPECT_EQ(count(QStringLiteral("LUMENO_NOTY WHERE NR_NOTY = '1/03/2017' AND TRESCPRZED = 'Piotrkowska 10'")), 1);

  // Opened with the number just saved, so this save collides with the existing row. A new note
  // would have been given another number.
  TFormCorrectingNote& second = open(CorrectingNote::SalesInvoice, QStringLiteral("1/03/2017"));
  EXPECT_EQ(child<QLineEdit>(&second, "edtNoteNumber")->text(), QStringLiteral("1/03/2017"));
  memo("mTextAfter")->setPlainText(QStringLiteral("Piotrkowska 101"));
  // Set before the click, because the overwrite question is asked during the save.
  answer = MessageBoxRequest::Answer::No;
  shown.clear();
  clickButton(&second, "btnSave");
  EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Dokument o podanym numerze już istnieje, czy chcesz go zastąpić?")});
  // Answering No keeps the dialog open with the user's text.
  EXPECT_TRUE(second.isVisible());
  // The row still holds the first text, "Piotrkowska 100", and not the 101 typed into the second
  // dialog.
  EXPECT_EQ(count(QStringLiteral("LUMENO_NOTY WHERE TRESCPO = 'Piotrkowska 100'")), 1);
}

}  // namespace

namespace {

TEST_F(CorrectingNoteDialogTest, TheOpenerLeavesTheSavedNoteInTheNote) {
  // The note is built here and not by open(), because the opener makes its own dialog for a note
  // the caller owns. The seller and buyer are declared before the note, so they outlive it.
  auto v = held(seller());
  auto b = held(buyer());
  CorrectingNote edited(&options, v.get(), b.get(), QString(), QStringLiteral("12/03/2017"), QString(), QString(),
                        QDate(2017, 3, 15), QDate(2017, 3, 10), CorrectingNote::SalesInvoice);
  // Saving closes the dialog with OK, so unlike the handlers for other windows this one needs no
  // reject() for the opener to return.
  ModalAnswerer<TFormCorrectingNote> save([](TFormCorrectingNote* dialog) {
    child<QPlainTextEdit>(dialog, "mTextBefore")->setPlainText(QStringLiteral("Piotrkowska 10"));
    child<QPlainTextEdit>(dialog, "mTextAfter")->setPlainText(QStringLiteral("Piotrkowska 100"));
    clickButton(dialog, "btnSave");
  });
  showFormCorrectingNote(nullptr, &options, edited);
  // The caller's object carries both the number given to the new note and the edited text, so it
  // needn't be read again from the database.
  EXPECT_EQ(edited.getNumber(), QStringLiteral("1/03/2017"));
  EXPECT_EQ(edited.getTextAfter(), QStringLiteral("Piotrkowska 100"));
  EXPECT_EQ(count(QStringLiteral("LUMENO_NOTY WHERE NR_NOTY = '1/03/2017'")), 1);
}

}  // namespace
