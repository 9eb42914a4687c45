// The accounting note dialog over the stored notes: the next number of the issuer, the
// amounts written as amounts, saving and moving on to the next note, and a refused save
// that keeps what was typed.

#include "DialogTestSupport.h"
#include "DocumentsFixture.h"

#include "dialogs/notes/AccountingNoteModel.h"
#include "dialogs/notes/TFormAccountingNote.h"
#include "documents/notes/AccountingNote.h"
#include "documents/reportform/TFormReports.h"

#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace {

// Runs the note dialog for the issuer SERWIS and the receiver ZGODA on 15 March 2017. Numbers have
// the form counter/month/year, so the first note of the month is 1/03/2017, and NUMERACJE holds
// the counter for the next one.
class AccountingNoteDialogTest : public DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    reports.init(&options, configuration.get());
    // The model gets plain pointers to both parties, so these references have to keep them alive
    // for as long as it is used.
    issuer = held(seller());
    receiver = held(buyer());
    model = std::make_unique<AccountingNoteModel>(&options, issuer.get(), receiver.get());
  }
  void TearDown() override {
    // The form works on the model, so it goes first, and both go before the base fixture is taken
    // down.
    form.reset();
    model.reset();
    DocumentsFixture::TearDown();
  }
  // Opens a dialog for a new note. The events are run once, so work queued by showing the window
  // is done before a test reads the fields.
  TFormAccountingNote& open() {
    form = std::make_unique<TFormAccountingNote>(nullptr, *model, QStringLiteral("SERWIS"), QStringLiteral("ZGODA"));
    form->show();
    QApplication::processEvents();
    return *form;
  }
  QString text(const char* name) { return child<QLineEdit>(form.get(), name)->text(); }
  QString content() { return child<QPlainTextEdit>(form.get(), "edtContent")->toPlainText(); }
  void setContent(const QString& text) { child<QPlainTextEdit>(form.get(), "edtContent")->setPlainText(text); }
  // Holds the number the next note will take, not the last one given: it is 2 after note 1 is
  // saved.
  int noteCounter() { return value(QStringLiteral("SELECT NR_NK FROM NUMERACJE WHERE ID_NUMERACJI = 'MIES'")).toInt(); }
  // Another program stores a note under 1/03/2017 and moves the counter on.
  void anotherProgramStoresTheFirstNote() {
    // Both writes are needed: the row takes the number and the counter moves to 2. A dialog opened
    // earlier does not notice and still shows 1/03/2017.
    asAnotherProgram({QStringLiteral("INSERT INTO NOTYKSG (NR_NK, DATA_WY, WYSTAWCA, ODBIORCA, TRESC) "
                                     "VALUES ('1/03/2017', '2017-03-15', 'SERWIS', 'ZGODA', 'obcy')"),
                      QStringLiteral("UPDATE NUMERACJE SET NR_NK = 2")});
  }

  TFormReports reports;
  SmartRef<Vendor> issuer;
  SmartRef<Purchaser> receiver;
  std::unique_ptr<AccountingNoteModel> model;
  std::unique_ptr<TFormAccountingNote> form;
};

TEST_F(AccountingNoteDialogTest, ANewNoteTakesTheIssuersNextNumberAndMovesOnAfterASave) {
  TFormAccountingNote& note = open();
  EXPECT_EQ(text("edtNumber"), QStringLiteral("1/03/2017"));
  EXPECT_EQ(child<QDateEdit>(&note, "dtpDate")->date(), QDate(2017, 3, 15));
  EXPECT_EQ(text("edtCharged"), QStringLiteral("0,00"));
  EXPECT_TRUE(content().isEmpty());

  // An amount is put in order when its field is left: a point is taken as the decimal mark and two
  // places are shown.
  typeAndLeave(&note, "edtCharged", QStringLiteral("12.5"));
  EXPECT_EQ(text("edtCharged"), QStringLiteral("12,50"));
  // The space between thousands is dropped and the third decimal rounded: 1000.456 gives 1000,46.
  typeAndLeave(&note, "edtCredited", QStringLiteral("1 000,456"));
  EXPECT_EQ(text("edtCredited"), QStringLiteral("1000,46"));
  // Text that is no amount becomes zero; it does not bring the earlier 1000,46 back.
  typeAndLeave(&note, "edtCredited", QStringLiteral("kwota"));
  EXPECT_EQ(text("edtCredited"), QStringLiteral("0,00"));

  // The spaces at both ends must be gone in the stored text, which the query below compares
  // exactly.
  setContent(QStringLiteral("  Obciążenie kosztami transportu  "));
  clickButton(&note, "btnSave");
  EXPECT_EQ(count(QStringLiteral("NOTYKSG WHERE NR_NK = '1/03/2017' AND TRESC = 'Obciążenie kosztami transportu' "
                                 "AND OBCIAZA = 12.5 AND WYSTAWCA = 'SERWIS' AND ODBIORCA = 'ZGODA'")),
            1);
  EXPECT_EQ(noteCounter(), 2);
  // Ready for the next note of the same issuer, and the stored content is offered.
  EXPECT_EQ(text("edtNumber"), QStringLiteral("2/03/2017"));
  // The fields are emptied for the next note, so this one's amounts and text cannot slip into it.
  EXPECT_EQ(text("edtCharged"), QStringLiteral("0,00"));
  EXPECT_TRUE(content().isEmpty());
  auto* contents = child<QListWidget>(&note, "gridArchivalContents");
  ASSERT_EQ(contents->count(), 1);
  // Different text in the box makes sure that the double click puts the stored content back. The
  // events are run so that the list is laid out before the item's position is asked for.
  setContent(QStringLiteral("coś innego"));
  QApplication::processEvents();
  const QPoint item = contents->visualItemRect(contents->item(0)).center();
  // The clicks go to the viewport, because visualItemRect() gives positions within it and item
  // views take their mouse events there.
  QTest::mouseClick(contents->viewport(), Qt::LeftButton, {}, item);
  QTest::mouseDClick(contents->viewport(), Qt::LeftButton, {}, item);
  EXPECT_EQ(content(), QStringLiteral("Obciążenie kosztami transportu"));
  EXPECT_TRUE(keepPictures(&note, QStringLiteral("TFormAccountingNote")));
}

// Another program stores a note under the number the dialog proposed, and moves the
// counter on, before the user saves: the note goes in under the next free number, the user
// is told which, and the dialog moves on past it.
TEST_F(AccountingNoteDialogTest, ANumberAnotherProgramStoredMeanwhileGivesWayToTheNextFreeOne) {
  TFormAccountingNote& note = open();
  // The number must be on screen before the other program takes it; otherwise the dialog would
  // simply have started at 2/03/2017.
  ASSERT_EQ(text("edtNumber"), QStringLiteral("1/03/2017"));
  anotherProgramStoresTheFirstNote();
  setContent(QStringLiteral("Kara umowna"));
  clickButton(&note, "btnSave");
  EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Numer 1/03/2017 zapisał w międzyczasie inny użytkownik. "
                                                     "Dokument zapisano pod numerem 2/03/2017.")});
  // The other program's note keeps its number and its text; the user's note must not overwrite it.
  EXPECT_EQ(count(QStringLiteral("NOTYKSG WHERE NR_NK = '1/03/2017' AND TRESC = 'obcy'")), 1);
  EXPECT_EQ(count(QStringLiteral("NOTYKSG WHERE NR_NK = '2/03/2017' AND TRESC = 'Kara umowna'")), 1);
  // The save took number 2, so the counter and the dialog both stand at 3.
  EXPECT_EQ(noteCounter(), 3);
  EXPECT_EQ(text("edtNumber"), QStringLiteral("3/03/2017"));
}

TEST_F(AccountingNoteDialogTest, ARefusedSaveKeepsWhatWasTyped) {
  TFormAccountingNote& note = open();
  typeAndLeave(&note, "edtCharged", QStringLiteral("99"));
  setContent(QStringLiteral("Kara umowna"));

  // An unknown receiver: told, nothing stored, nothing typed lost.
  auto* receiverBox = child<QComboBox>(&note, "cbbReceiver");
  // The name is set by hand and matches no stored purchaser, so the save stops before anything is
  // written.
  receiverBox->setCurrentText(QStringLiteral("NIKT"));
  shown.clear();
  clickButton(&note, "btnSave");
  EXPECT_EQ(shownTexts(), QStringList{message(117)});
  EXPECT_EQ(count(QStringLiteral("NOTYKSG")), 0);
  EXPECT_EQ(content(), QStringLiteral("Kara umowna"));
  EXPECT_EQ(text("edtCharged"), QStringLiteral("99,00"));

  // A stored number not overwritten: the same.
  receiverBox->setCurrentText(QStringLiteral("ZGODA"));
  // The same entries with a known receiver are saved now, which shows that the receiver alone
  // caused the refusal. The dialog then goes on to the next number.
  clickButton(&note, "btnSave");
  ASSERT_EQ(count(QStringLiteral("NOTYKSG")), 1);
  // Goes back to the number just stored, so the next save meets an existing note and has to ask.
  child<QLineEdit>(&note, "edtNumber")->setText(QStringLiteral("1/03/2017"));
  setContent(QStringLiteral("Inna treść"));
  // The question about replacing the note gets a No from here on.
  answer = MessageBoxRequest::Answer::No;
  clickButton(&note, "btnSave");
  // The stored note keeps its old text, while the dialog keeps the new text and the number, so the
  // user can choose another number and save again.
  EXPECT_EQ(count(QStringLiteral("NOTYKSG WHERE TRESC = 'Kara umowna'")), 1);
  EXPECT_EQ(content(), QStringLiteral("Inna treść"));
  EXPECT_EQ(text("edtNumber"), QStringLiteral("1/03/2017"));
}

TEST_F(AccountingNoteDialogTest, AStoredNoteOpensAsStoredAndIsOverwrittenOnlyAfterTheQuestion) {
  {
    // The credited amount comes before the charged one: 5 is credited and 120.5 charged, as the
    // fields below show. The block ends this object, so the note opened next is read from the
    // database.
    AccountingNote stored(&options, QStringLiteral("NK/7"), issuer.get(), receiver.get(), 5, 120.5,
                          QStringLiteral("Zwrot kosztów"), QDate(2017, 2, 20));
    ASSERT_TRUE(stored.save());
  }
  AccountingNote loaded(&options);
  ASSERT_TRUE(loaded.load(QStringLiteral("NK/7")));
  // Built from a stored note's fields, the dialog starts in editing mode with that note's number
  // and does not propose a new one.
  form = std::make_unique<TFormAccountingNote>(nullptr, *model, fieldsOf(loaded));
  form->show();
  QApplication::processEvents();
  EXPECT_TRUE(form->isEditing());
  EXPECT_EQ(text("edtNumber"), QStringLiteral("NK/7"));
  EXPECT_EQ(text("edtCharged"), QStringLiteral("120,50"));
  EXPECT_EQ(text("edtCredited"), QStringLiteral("5,00"));
  EXPECT_EQ(content(), QStringLiteral("Zwrot kosztów"));
  // The date also decides the next proposal: after the save the dialog offers 1/02/2017, in the
  // month of this note, and not 1/03/2017.
  EXPECT_EQ(child<QDateEdit>(form.get(), "dtpDate")->date(), QDate(2017, 2, 20));

  setContent(QStringLiteral("Zwrot kosztów podróży"));
  shown.clear();
  clickButton(form.get(), "btnSave");
  // The question comes even though the note was opened from storage. It is answered with yes here,
  // so the new text replaces the old one.
  EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Dokument o podanym numerze już istnieje, czy chcesz go zastąpić?")});
  EXPECT_EQ(count(QStringLiteral("NOTYKSG WHERE NR_NK = 'NK/7' AND TRESC = 'Zwrot kosztów podróży'")), 1);
  // The dialog then offers the issuer's next note.
  EXPECT_EQ(text("edtNumber"), QStringLiteral("1/02/2017"));
}

TEST_F(AccountingNoteDialogTest, PrintingToPdfSavesTheNote) {
  // Automatic PDF writes into the given folder without asking for a file name.
  options.setAutoPdf(true);
  options.setPdfFolder(home.home().root() + QLatin1Char('/'));
  TFormAccountingNote& note = open();
  setContent(QStringLiteral("Nota za uszkodzenie sprzętu"));
  typeAndLeave(&note, "edtCharged", QStringLiteral("250"));
  clickButton(&note, "btnPdf");
  // The save button was not used: writing the PDF stored the note by itself, and once only.
  EXPECT_EQ(count(QStringLiteral("NOTYKSG WHERE NR_NK = '1/03/2017' AND OBCIAZA = 250")), 1);
  // The slashes of the number and the spaces of the receiver's name become underscores in the file
  // name, and the quotation marks around Zgoda are left out.
  const QString pdf = home.home().root() + QStringLiteral("/Nota_księgowa_1_03_2017_Łódzka_Spółdzielnia_Zgoda.pdf");
  ASSERT_TRUE(QFile::exists(pdf));
  keepPages(pdf, QStringLiteral("tocarra-dialogs/nota_ksiegowa"));
}


// The same before a note is written to PDF: the file comes out under the number the note is
// stored under, named and printed so, and the user is told of the change.
TEST_F(AccountingNoteDialogTest, ANoteWrittenToPdfCarriesTheNumberItIsStoredUnder) {
  options.setAutoPdf(true);
  options.setPdfFolder(home.home().root() + QLatin1Char('/'));
  TFormAccountingNote& note = open();
  ASSERT_EQ(text("edtNumber"), QStringLiteral("1/03/2017"));
  // Comes after the dialog has proposed its number and before the PDF button, so the change of
  // number happens during the save that the printing starts.
  anotherProgramStoresTheFirstNote();
  setContent(QStringLiteral("Kara umowna"));
  typeAndLeave(&note, "edtCharged", QStringLiteral("120"));
  clickButton(&note, "btnPdf");
  EXPECT_EQ(count(QStringLiteral("NOTYKSG WHERE NR_NK = '2/03/2017' AND TRESC = 'Kara umowna'")), 1);
  EXPECT_EQ(count(QStringLiteral("NOTYKSG WHERE NR_NK = '1/03/2017' AND TRESC = 'obcy'")), 1);
  // One message, although the note is both saved and printed.
  EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Numer 1/03/2017 zapisał w międzyczasie inny użytkownik. "
                                                     "Dokument zapisano pod numerem 2/03/2017.")});
  // The number is left open in the path, so the same pattern serves for the file that must not
  // exist and the one that must.
  const QString folder = home.home().root() + QStringLiteral("/Nota_księgowa_%1_Łódzka_Spółdzielnia_Zgoda.pdf");
  EXPECT_FALSE(QFile::exists(folder.arg(QStringLiteral("1_03_2017"))));
  const QString pdf = folder.arg(QStringLiteral("2_03_2017"));
  ASSERT_TRUE(QFile::exists(pdf));
  const QString printed = pdfTextPlain(pdf);
  EXPECT_TRUE(printed.contains(QStringLiteral("2/03/2017"))) << printed.toStdString();
  // The old number is not part of the new one, so its absence proves that the printout was made
  // after the number changed.
  EXPECT_FALSE(printed.contains(QStringLiteral("1/03/2017"))) << printed.toStdString();
  keepPages(pdf, QStringLiteral("tocarra-dialogs/nota_ksiegowa_przenumerowana"));
  // One number was used up by the other program and one by this note; printing took no further
  // one.
  EXPECT_EQ(noteCounter(), 3);
  EXPECT_EQ(text("edtNumber"), QStringLiteral("3/03/2017"));
}
}  // namespace

namespace {

TEST_F(AccountingNoteDialogTest, TheNewNoteOpenerStartsFromTheInvoicesParties) {
  QString issuerText, receiverText, number;
  // Reads the fields of the dialog the opener shows, then rejects it, as the opener waits for it
  // to close.
  ModalAnswerer<TFormAccountingNote> note([&](TFormAccountingNote* dialog) {
    issuerText = child<QComboBox>(dialog, "cbbIssuer")->currentText();
    receiverText = child<QComboBox>(dialog, "cbbReceiver")->currentText();
    number = child<QLineEdit>(dialog, "edtNumber")->text();
    dialog->reject();
  });
  // The opener is given the parties as objects, and the boxes must show their idents.
  showFormAccountingNoteNew(nullptr, &options, issuer.get(), receiver.get());
  EXPECT_EQ(issuerText, QStringLiteral("SERWIS"));
  EXPECT_EQ(receiverText, QStringLiteral("ZGODA"));
  // Opened over an empty table of notes, so the proposal is the first number of the month.
  EXPECT_EQ(number, QStringLiteral("1/03/2017"));
}

}  // namespace
