// The notes archive: ordered by a clicked column from the list's own columns, the stored
// note previewed with Enter, and a deletion that steps the note counter back.

#include "DialogTestSupport.h"
#include "DocumentsFixture.h"
#include "ModalAnswerer.h"

#include "dialogs/notes/NotesArchiveModel.h"
#include "dialogs/notes/TFormAccountingNote.h"
#include "dialogs/notes/TFormArchiwumNot.h"
#include "documents/notes/AccountingNote.h"
#include "documents/reportform/TFormReports.h"
#include "platform/firebird/DatasetModel.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/DataGrid.h"

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>

namespace {

// Drives the notes archive window over a test database and checks both the screen and the tables.
// Each test inserts notes with store(), opens the window over the shared model, then clicks or
// presses keys. It reads results back through column(), which takes texts from the grid's model,
// and through noteCounter() and count(), which ask the database. Modal windows are handled by
// answerers that must exist before the action that opens them. The last test goes through the
// opener function instead of open().
class NotesArchiveTest : public DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    reports.init(&options, configuration.get());
    model = std::make_unique<NotesArchiveModel>(&options);
  }
  void TearDown() override {
    // The form was built on the model, so it is destroyed first, and both go before the base
    // fixture tears down what they were built on.
    form.reset();
    model.reset();
    DocumentsFixture::TearDown();
  }
  // Issuer, amounts and text are the same in every row, so only the number, receiver and date tell
  // two notes apart. The date defaults to a day in March 2017, in line with numbers such as
  // 1/03/2017.
  void store(const char* number, const char* receiver, const QDate& date = QDate(2017, 3, 10)) {
    exec(QStringLiteral("INSERT INTO NOTYKSG (NR_NK, WYSTAWCA, ODBIORCA, UZNAJE, OBCIAZA, TRESC, DATA_WY) "
                        "VALUES (?, 'SERWIS', ?, 0, 10, 'Treść', ?)"),
         {QString::fromUtf8(number), QString::fromUtf8(receiver), date});
  }
  TFormArchiwumNot& open() {
    form = std::make_unique<TFormArchiwumNot>(nullptr, *model, &options);
    form->show();
    // Lets the pending show and layout events run, so that a test doesn't click or read a
    // half-built window.
    QApplication::processEvents();
    return *form;
  }
  QTableView* grid() { return child<QTableView>(form.get(), "dbgridNoty"); }
  // The list's values of a field, top to bottom.
  QStringList column(const char* field) {
    // The cast is unchecked: it holds only while the grid shows a DatasetModel directly, with no
    // proxy model in between.
    auto* rows = static_cast<platform::DatasetModel*>(grid()->model());
    // The column is found by field name, so the tests don't depend on the order of the query's
    // columns. It stays -1 when no column carries the field.
    int logical = -1;
    for (int c = 0; c < rows->columnCount(); ++c)
      if (rows->fieldOfColumn(c) == QLatin1String(field)) logical = c;
    QStringList values;
    for (int r = 0; r < rows->rowCount(); ++r) values << rows->index(r, logical).data().toString();
    return values;
  }
  // Calls the form's handler directly with the model's column index, so no mouse event on the
  // header is involved. A field that is not in the list does nothing.
  void clickTitle(const char* field) {
    auto* rows = static_cast<platform::DatasetModel*>(grid()->model());
    for (int c = 0; c < rows->columnCount(); ++c)
      if (rows->fieldOfColumn(c) == QLatin1String(field)) form->dbgridNotyTitleClick(c);
  }
  int noteCounter() { return value(QStringLiteral("SELECT NR_NK FROM NUMERACJE WHERE ID_NUMERACJI = 'MIES'")).toInt(); }

  TFormReports reports;
  std::unique_ptr<NotesArchiveModel> model;
  std::unique_ptr<TFormArchiwumNot> form;
};

TEST_F(NotesArchiveTest, NumbersListByLengthThenTextAndPartiesWithoutRegardToCase) {
  // The numbers are chosen so that plain text order would fail: as text "10/2017" comes before
  // "2/2017", but with the length compared first the two six-character numbers lead and the
  // seven-character one is last.
  store("2/2017", "zgoda");
  store("10/2017", "Agata");
  store("1/2018", "ZGODA");
  exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, WIDOCZNY, USUNIETY) VALUES ('Agata', 'Agata', 1, 0)"));
  open();
  EXPECT_EQ(column("NR_NK"), (QStringList{"1/2018", "2/2017", "10/2017"}));
  // The columns stand as the archive shows them, whatever the query's order.
  QHeaderView* header = grid()->horizontalHeader();
  auto* rows = static_cast<platform::DatasetModel*>(grid()->model());
  QStringList shownOrder;
  // logicalIndex() turns a position on screen into a model column, so this collects the fields
  // from left to right as the user sees them.
  for (int v = 0; v < rows->columnCount(); ++v) shownOrder << rows->fieldOfColumn(header->logicalIndex(v));
  EXPECT_EQ(shownOrder, (QStringList{"NR_NK", "WYSTAWCA", "ODBIORCA", "DATA_WY", "OBCIAZA", "UZNAJE", "TRESC"}));
  EXPECT_EQ(rows->headerData(header->logicalIndex(0), Qt::Horizontal).toString(), QStringLiteral("Numer noty"));

  clickTitle("ODBIORCA");
  EXPECT_EQ(column("ODBIORCA").first(), QStringLiteral("Agata"));
  clickTitle("ODBIORCA");  // a second click gives the same order
  EXPECT_EQ(column("ODBIORCA").first(), QStringLiteral("Agata"));
  // Text that is more than a column name gives an empty clause, so nothing but a known column
  // reaches the ordering of the query.
  EXPECT_EQ(NotesArchiveModel::orderClause(QStringLiteral("NR_NK; DELETE FROM NOTYKSG")), QString());
  EXPECT_TRUE(keepPictures(form.get(), QStringLiteral("TFormArchiwumNot")));
}

TEST_F(NotesArchiveTest, DeletingANoteStepsTheCounterBackAndEnterPreviewsTheCurrentOne) {
  store("1/03/2017", "ZGODA");
  store("2/03/2017", "ZGODA");
  // With notes 1 and 2 stored, 3 stands for the next free number. Deleting note 2 must then bring
  // it down to 2.
  exec(QStringLiteral("UPDATE NUMERACJE SET NR_NK = 3 WHERE ID_NUMERACJI = 'MIES'"));
  open();
  platform::DataGrid* helper = platform::DataGrid::of(grid());
  ASSERT_NE(helper, nullptr);

  // Enter previews the current note.
  int previews = 0;
  QString page;
  // Has to be set up before the key press: the preview is modal, and the test goes on only once
  // this handler has rejected it.
  ModalAnswerer<platform::ReportPreview> preview([&](platform::ReportPreview* window) {
    ++previews;
    page = child<QLabel>(window, "lblPage")->text();
    window->reject();
  });
  grid()->setFocus();
  QTest::keyClick(grid(), Qt::Key_Return);
  EXPECT_EQ(previews, 1);
  EXPECT_EQ(page, QStringLiteral("Strona 1 z 1"));

  // Declined: nothing deleted, the counter stays.
  helper->selectLastRow();
  // The question comes up while the key press is being handled, so the answer is set beforehand.
  answer = MessageBoxRequest::Answer::No;
  QTest::keyClick(grid(), Qt::Key_Delete);
  EXPECT_EQ(count(QStringLiteral("NOTYKSG")), 2);
  EXPECT_EQ(noteCounter(), 3);

  // The declined deletion left the last row, 2/03/2017, current, so the button now acts on the
  // same note as the Delete key did.
  answer = MessageBoxRequest::Answer::Yes;
  clickButton(form.get(), "btnDelete");
  EXPECT_EQ(count(QStringLiteral("NOTYKSG WHERE NR_NK = '2/03/2017'")), 0);
  EXPECT_EQ(noteCounter(), 2);
  EXPECT_EQ(column("NR_NK"), QStringList{"1/03/2017"});
}

TEST_F(NotesArchiveTest, ANoteThatVanishedIsToldAndNothingIsShown) {
  store("1/03/2017", "ZGODA");
  open();
  // Removes the row behind the open window's back, so the list still offers a note that the
  // database no longer has.
  exec(QStringLiteral("DELETE FROM NOTYKSG"));
  shown.clear();
  clickButton(form.get(), "btnPodglad");
  EXPECT_EQ(shownTexts(), QStringList{message(105)});
}

}  // namespace

namespace {

TEST_F(NotesArchiveTest, TheArchiveOpensTheNoteDialogOnTheCurrentNote) {
  store("1/03/2017", "ZGODA");
  QString number;
  // The two answerers work nested: the archive's handler clicks the edit button, this one runs
  // inside that click, and only after the note dialog is rejected does the archive's handler go on
  // to close its own window.
  ModalAnswerer<TFormAccountingNote> edit([&](TFormAccountingNote* note) {
    number = child<QLineEdit>(note, "edtNumber")->text();
    child<QPlainTextEdit>(note, "edtContent")->setPlainText(QStringLiteral("Poprawiona treść"));
    // Agrees in advance to whatever the save may ask, since the note's number is already stored.
    answer = MessageBoxRequest::Answer::Yes;
    clickButton(note, "btnSave");
    note->reject();
  });
  ModalAnswerer<TFormArchiwumNot> archive([&](TFormArchiwumNot* window) {
    clickButton(window, "btnEdytuj");
    window->reject();
  });
  showFormArchiwumNot(nullptr, &options);
  EXPECT_EQ(archive.answered(), 1);
  EXPECT_EQ(number, QStringLiteral("1/03/2017"));
  EXPECT_EQ(count(QStringLiteral("NOTYKSG WHERE NR_NK = '1/03/2017' AND TRESC = 'Poprawiona treść'")), 1);
}

}  // namespace
