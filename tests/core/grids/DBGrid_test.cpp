// The list rules over a real list: colours by payment state and removal, the note picture,
// deleting and marking the selected rows, the paid-flag grids.

#include "MessageBoxRecorder.h"
#include "TestDatabase.h"

#include "core/app/Weakmethods.h"
#include "core/grids/DBGrid.h"
#include "core/grids/InvoiceDBGrids.h"
#include "core/log/Logging.h"
#include "platform/firebird/Connection.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/DatasetModel.h"
#include "platform/text/Cp1250.h"
#include "platform/widgets/DataGrid.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using platform::DataGrid;
using platform::Dataset;

namespace {

// The fixed day that all payment dates are counted from. SetUp sets the program's clock to noon of
// it, so the colours do not depend on the day the tests are run.
const QDate kToday(2017, 3, 15);

// One document row of a case: its paid flag and payment date (days from today), empty
// where the optional is.
struct DocumentRow {
  // The flag reads the other way round from its name: 0 means paid and a non-zero value means
  // unpaid. An empty optional is stored as NULL and is coloured like a paid document.
  std::optional<int> paid;
  // Counted from kToday, so -1 is stored as 2017-03-14. An empty optional is stored as NULL.
  std::optional<int> dueInDays;
  int removed = 0;
  const char* note = "";
};

// Gives each test a fresh database, log and list. A test calls fill() first, which creates the
// rows and connects dataset, model and grid, and then show() if it clicks or paints. Results are
// read back through rowLook(), the log or a direct query on the connection.
class ListFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    setCurrentDateTime(QDateTime(kToday, QTime(12, 0)));
    logPath = home.filePath(QStringLiteral("test.log"));
    initLogging(logPath, 1, 1);
    db = home.createDatabase(QStringLiteral("lists.fdb"));
    // The column order counts twice: fill() inserts without naming columns, and the archive test
    // addresses NOTATKA by its index 4.
    db->execute(QStringLiteral("CREATE TABLE DOKUMENTY (NR INTEGER NOT NULL PRIMARY KEY, ZAPLACONA SMALLINT, "
                               "DATA_PL DATE, USUNIETY SMALLINT, NOTATKA VARCHAR(250), OPIS VARCHAR(40))"));
    // The foreign key gives a test the means to make a delete fail: a document with a row here
    // cannot be removed.
    db->execute(QStringLiteral("CREATE TABLE WPLATY (ID INTEGER NOT NULL PRIMARY KEY, NR INTEGER REFERENCES DOKUMENTY)"));
    // Firebird lets data be written to a new table only after the transaction that created it is
    // committed, so fill() depends on this.
    db->defaultTransaction().commit();
  }
  // The set clock is global to the program, so it is released here to keep it from reaching other
  // tests.
  void TearDown() override { setCurrentDateTime(std::nullopt); }

  // Numbers the documents from 1, so list row r holds NR r + 1: clicking row 2 selects document 3.
  // The braced parameters are evaluated from left to right, so ++nr has taken effect before
  // arg(nr) builds OPIS.
  void fill(const std::vector<DocumentRow>& documents) {
    int nr = 0;
    for (const DocumentRow& d : documents)
      db->execute(QStringLiteral("INSERT INTO DOKUMENTY VALUES (?, ?, ?, ?, ?, ?)"),
                  {++nr, d.paid ? QVariant(*d.paid) : QVariant(),
                   d.dueInDays ? QVariant(kToday.addDays(*d.dueInDays)) : QVariant(), d.removed,
                   QString::fromUtf8(d.note), QStringLiteral("Faktura %1/2017").arg(nr)});
    rows = std::make_unique<Dataset>(QStringLiteral("Q_Dokumenty"), db.get());
    rows->setSql(QStringLiteral("SELECT * FROM DOKUMENTY ORDER BY NR"));
    // Only the two statements the tests need are given, one to change ZAPLACONA and one to delete;
    // both find the record by the key it had before the change.
    rows->setUpdateSql({QStringLiteral("UPDATE DOKUMENTY SET ZAPLACONA = :ZAPLACONA WHERE NR = :OLD_NR"), QString(),
                        QStringLiteral("DELETE FROM DOKUMENTY WHERE NR = :OLD_NR"), QString()});
    rows->open();
    model.setDataset(rows.get());
    grid = DataGrid::attach(&view, &model);
  }

  // visualRect() gives viewport coordinates, so the click is sent to the viewport and not to the
  // view. With the Control modifier the row is added to the selection instead of replacing it.
  void click(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers, view.visualRect(model.index(row, 0)).center());
  }
  // Rows of 24 pixels keep the ten-row lists in view: the highest row clicked, index 8, ends at 9
  // * 24 = 216 below the header, within the height of 300, so no click needs scrolling.
  void show() {
    view.resize(620, 300);
    view.verticalHeader()->setDefaultSectionSize(24);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  }
  // Each log line ends in CR LF, so the split leaves an empty last part. Skipping it makes the
  // size of the list the number of lines logged.
  QStringList logLines() const {
    return platform::fromCp1250(readFile(logPath)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  }
  // Asks the database directly and not the dataset, so it shows what was really stored. A NULL
  // would come back as 0 here.
  int storedPaid(int nr) const {
    return db->selectValue(QStringLiteral("SELECT ZAPLACONA FROM DOKUMENTY WHERE NR = ?"), {nr}).toInt();
  }

  // The order of the members matters, as they are destroyed from last to first: the view goes
  // before its model, the model before the dataset, the dataset before its connection, and the
  // home folder last.
  TestDatabaseHome home;
  QString logPath;
  std::unique_ptr<platform::Connection> db;
  std::unique_ptr<Dataset> rows;
  platform::DatasetModel model;
  QTableView view;
  // Null until fill() has attached the grid to the view.
  DataGrid* grid = nullptr;
};

// A plain square of one colour, so a single pixel is enough to tell that the picture was drawn.
QPixmap notePicture() {
  QPixmap note(12, 12);
  note.fill(QColor(255, 200, 0));
  return note;
}

}  // namespace

TEST_F(ListFixture, DocumentsAreColouredByTheirPaymentStateAroundToday) {
  struct Case {
    const char* name;
    DocumentRow row;
    QColor coloured;
  };
  // The limit lies at today: an unpaid document due on 15 March is still green, one due on the
  // 14th is red. A missing date counts as overdue. With the flag 0 or empty the date no longer
  // matters and the row stays black.
  const Case cases[] = {
      {"unpaid, due yesterday", {1, -1}, gridcolors::red},
      {"unpaid, due today", {1, 0}, gridcolors::green},
      {"unpaid, due tomorrow", {1, 1}, gridcolors::green},
      {"unpaid (any non-zero flag), due a year ago", {2, -365}, gridcolors::red},
      {"unpaid without a payment date", {1, std::nullopt}, gridcolors::red},
      {"paid, due yesterday", {0, -1}, gridcolors::black},
      {"paid flag empty", {std::nullopt, -1}, gridcolors::black},
  };
  std::vector<DocumentRow> documents;
  for (const Case& c : cases) documents.push_back(c.row);
  fill(documents);
  bool colourOn = true;
  // The function is asked again whenever a row's look is worked out, and it captures colourOn by
  // reference. That is why changing the variable further down is enough and the rule need not be
  // set a second time.
  drawInvoiceColumn(&view, [&] { return colourOn; }, notePicture());
  for (int row = 0; row < int(std::size(cases)); ++row) {
    // The rule is checked directly with colours on and off, and then through the grid, which shows
    // that drawInvoiceColumn really connected it to the list.
    EXPECT_EQ(invoiceRowColor(true, *rows, row, kToday), cases[row].coloured) << cases[row].name;
    EXPECT_EQ(invoiceRowColor(false, *rows, row, kToday), gridcolors::black) << cases[row].name;
    EXPECT_EQ(grid->rowLook(*rows, row).text, cases[row].coloured) << cases[row].name;
  }
  colourOn = false;  // the archive's colour box unticked
  for (int row = 0; row < int(std::size(cases)); ++row)
    EXPECT_EQ(grid->rowLook(*rows, row).text, gridcolors::black) << cases[row].name;
}

TEST_F(ListFixture, RemovedRecordsAreGreyAndNotesShowTheirPicture) {
  // The four rows combine removed or not with a note or none, which shows that the grey text and
  // the picture are decided independently.
  fill({{0, 0, 0, ""}, {0, 0, 1, "zadzwonić przed dostawą"}, {0, 0, 1, ""}, {0, 0, 0, "stały klient"}});
  drawRemovedColumn(&view, notePicture());
  const QColor colours[] = {gridcolors::black, gridcolors::grey, gridcolors::grey, gridcolors::black};
  const bool notes[] = {false, true, false, true};
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(grid->rowLook(*rows, row).text, colours[row]) << row;
    EXPECT_EQ(grid->rowLook(*rows, row).note, notes[row]) << row;
  }
  // Setting this rule replaces the one before it: row 1 is still removed but loses its grey, and
  // only the picture remains.
  drawNoteColumn(&view, notePicture());
  EXPECT_FALSE(grid->rowLook(*rows, 1).text.isValid());  // the palette's colour
  EXPECT_TRUE(grid->rowLook(*rows, 1).note);
  EXPECT_TRUE(logLines().isEmpty());
}

TEST_F(ListFixture, AnUnreadableRowIsDrawnBlackAndLoggedOnce) {
  fill({{1, -3}, {1, -3}});
  // The dataset is reopened without the columns the rules read, so both the colour and the note
  // picture fail on each row.
  rows->close();
  rows->setSql(QStringLiteral("SELECT NR, ZAPLACONA, OPIS FROM DOKUMENTY ORDER BY NR"));  // no DATA_PL, no NOTATKA
  rows->open();
  drawInvoiceColumn(&view, [] { return true; }, notePicture());
  show();
  // Each grab paints the whole list. Two rows painted twice would give several lines for each
  // failure if every attempt were logged, yet one of each kind is expected.
  view.viewport()->grab();
  view.viewport()->grab();
  EXPECT_EQ(grid->rowLook(*rows, 0).text, gridcolors::black);
  const QStringList lines = logLines();
  EXPECT_EQ(lines.filter(QStringLiteral("CommonCode\\code\\DBGrid drawInvoiceColumn ")).size(), 1) << lines.join('\n').toStdString();
  EXPECT_EQ(lines.filter(QStringLiteral("CommonCode\\code\\DBGrid loadNoteIcon ")).size(), 1);
}

TEST_F(ListFixture, TheArchiveAsTheUserSeesIt) {
  fill({{0, -10, 0, ""}, {1, -1, 0, "monit wysłany"}, {1, 0, 0, ""}, {1, 14, 0, ""}, {0, 3, 0, "gotówka"},
        {1, -40, 0, ""}});
  // An empty caption leaves the note column untitled; the test later narrows it to 22 pixels,
  // enough for the 12-pixel picture.
  model.setColumnCaption(QStringLiteral("NOTATKA"), QString());
  model.setColumnCaption(QStringLiteral("DATA_PL"), QStringLiteral("Termin płatności"));
  drawInvoiceColumn(&view, [] { return true; }, notePicture());
  show();
  view.setColumnWidth(4, 22);
  click(1);
  click(3, Qt::ControlModifier);
  const QImage image = view.grab().toImage();
  if (!qEnvironmentVariableIsEmpty("TOCARRA_GRAB_DIR"))
    image.save(qEnvironmentVariable("TOCARRA_GRAB_DIR") + QStringLiteral("/archive_colours.png"));
  // The note picture of row 1 sits at 2, 3 of its untitled cell.
  const QRect noted = view.visualRect(model.index(1, 4)).translated(view.viewport()->pos());
  // The image covers the whole view, headers included, which is why the cell was moved by the
  // viewport's position. The point 4, 5 lies 2 pixels inside the picture on both axes. Row 1 is
  // selected, so the picture must also show on a selected row.
  EXPECT_EQ(image.pixelColor(noted.left() + 4, noted.top() + 5), QColor(255, 200, 0));
}

TEST_F(ListFixture, BasicDeleteAsksForTheCountAndDeletesTheSelectedRows) {
  fill(std::vector<DocumentRow>(10, DocumentRow{1, 0}));
  show();
  {
    MessageBoxRecorder boxes(MessageBoxRequest::Answer::Yes);
    EXPECT_FALSE(basicDelete(&view));  // nothing selected: no question
    EXPECT_TRUE(boxes.boxes().empty());
  }
  // Rows 2, 5 and 8 hold the documents 3, 6 and 9.
  click(2);
  click(5, Qt::ControlModifier);
  click(8, Qt::ControlModifier);
  {
    // The question must contain the number of selected rows. After the answer No nothing is
    // deleted and the selection stays, so the next block can repeat the call without clicking
    // again.
    MessageBoxRecorder boxes(MessageBoxRequest::Answer::No);
    EXPECT_FALSE(basicDelete(&view));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_TRUE(boxes.boxes()[0].text.contains(QStringLiteral("3"))) << boxes.boxes()[0].text.toStdString();
    EXPECT_EQ(db->selectValue(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY")).toInt(), 10);
  }
  {
    MessageBoxRecorder boxes(MessageBoxRequest::Answer::Yes);
    EXPECT_TRUE(basicDelete(&view));
    EXPECT_EQ(db->selectValue(QStringLiteral("SELECT LIST(NR, ',') FROM (SELECT NR FROM DOKUMENTY ORDER BY NR)")).toString(),
              QStringLiteral("1,2,4,5,7,8,10"));
  }
}

TEST_F(ListFixture, AFailedDeleteIsLoggedAndToldAndTheRowsDeletedBeforeStayDeleted) {
  fill(std::vector<DocumentRow>(10, DocumentRow{1, 0}));
  // The payment refers to the middle one of the three selected documents, so one delete succeeds
  // before the failure and one is still to come.
  db->execute(QStringLiteral("INSERT INTO WPLATY VALUES (1, 6)"));  // document 6 cannot go
  show();
  click(2);
  click(5, Qt::ControlModifier);
  click(8, Qt::ControlModifier);
  MessageBoxRecorder boxes(MessageBoxRequest::Answer::Yes);
  EXPECT_FALSE(basicDelete(&view));
  ASSERT_EQ(boxes.boxes().size(), 2u);  // the question, then the failure
  EXPECT_EQ(boxes.boxes()[1].icon, MessageBoxRequest::Icon::Error);
  EXPECT_EQ(logLines().filter(QStringLiteral("CommonCode\\code\\DBGrid basicDelete ")).size(), 1);
  // The last row went first; the failure stopped before the third.
  EXPECT_EQ(db->selectValue(QStringLiteral("SELECT LIST(NR, ',') FROM (SELECT NR FROM DOKUMENTY ORDER BY NR)")).toString(),
            QStringLiteral("1,2,3,4,5,6,7,8,10"));
  // Document 9 has gone from the open list too, 10 - 1 = 9, and the dataset has left the failed
  // delete and is back in browsing, ready for further use.
  EXPECT_EQ(rows->recordCount(), 9);
  EXPECT_EQ(rows->state(), platform::DatasetState::Browse);
}

TEST_F(ListFixture, PaidFlagGridsMarkTheirSelectedDocuments) {
  fill(std::vector<DocumentRow>(5, DocumentRow{1, 0}));
  show();
  QCheckBox paidBox;
  QCheckBox otherBox;
  QTableView otherGrid;
  auto registry = newInvoiceDBGrids();
  registry->registerGrid(&view, &paidBox);
  // A second registration of the same grid is ignored, and a grid that was never registered gives
  // a null pointer, which a caller has to expect.
  registry->registerGrid(&view, &otherBox);  // the first box stays
  EXPECT_EQ(registry->paidBox(&view), &paidBox);
  EXPECT_EQ(registry->paidBox(&otherGrid), nullptr);

  click(1);
  click(3, Qt::ControlModifier);
  // setChecked() alone stores nothing; the call below writes the flag. A ticked box stores 0 and
  // an unticked one stores 1. Document 1 is not selected and must keep its 1.
  paidBox.setChecked(true);
  setPaidOnSelectedRows(&view, registry->paidBox(&view)->isChecked());
  EXPECT_EQ(storedPaid(2), 0);
  EXPECT_EQ(storedPaid(4), 0);
  EXPECT_EQ(storedPaid(1), 1);
  paidBox.setChecked(false);
  // Works on the same two rows without a new click, so the selection has to survive the first
  // write.
  setPaidOnSelectedRows(&view, registry->paidBox(&view)->isChecked());
  EXPECT_EQ(storedPaid(2), 1);
  EXPECT_EQ(storedPaid(4), 1);
}
