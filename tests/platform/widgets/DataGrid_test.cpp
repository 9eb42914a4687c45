// The grid helper on a real list: selection by mouse, keys and wheel, writing and deleting
// the selected rows, titles and the drawing of rows.

#include "TestDatabase.h"

#include "platform/firebird/Connection.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/DatasetModel.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/Statement.h"
#include "platform/widgets/DataGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace platform;

namespace {

// The cases below name rows by number and count on 19 being the last one.
constexpr int kRows = 20;

// A list of 20 rows (ID 1 to 20 on rows 0 to 19) shown in a grid.
class GridFixture {
 public:
  // Builds the whole chain from database to visible grid. Two fixtures under one home need
  // different file names.
  explicit GridFixture(TestDatabaseHome& home, const QString& file = QStringLiteral("grid.fdb")) {
    db = home.createDatabase(file);
    // The CHECK makes one row fail on demand: FLAG = 100 is accepted for ID 2, because ID <> 6
    // holds, and refused for ID 6, where no part of the condition is true.
    db->execute(QStringLiteral("CREATE TABLE ROWS_ (ID INTEGER NOT NULL PRIMARY KEY, FLAG INTEGER, NOTE VARCHAR(20), "
                               "CHECK (FLAG IS NULL OR FLAG < 100 OR ID <> 6))"));
    // Firebird lets a new table be used only after its creation is committed, so the inserts have
    // to wait for this.
    db->defaultTransaction().commit();
    // FLAG starts at 0 in each row; only IDs 4, 8, 12, 16 and 20 get a note.
    for (int id = 1; id <= kRows; ++id)
      db->execute(QStringLiteral("INSERT INTO ROWS_ VALUES (?, 0, ?)"), {id, id % 4 == 0 ? QStringLiteral("uwaga") : QString()});
    rows = std::make_unique<Dataset>(QStringLiteral("Q_Rows"), db.get());
    rows->setSql(QStringLiteral("SELECT ID, FLAG, NOTE FROM ROWS_ ORDER BY ID"));
    // Updates and deletes find their row by the key alone; the two empty strings leave the other
    // places of the set without a statement.
    rows->setUpdateSql({QStringLiteral("UPDATE ROWS_ SET FLAG = :FLAG, NOTE = :NOTE WHERE ID = :OLD_ID"), QString(),
                        QStringLiteral("DELETE FROM ROWS_ WHERE ID = :OLD_ID"), QString()});
    // Counting begins with the opening of the list, so a test sets scrolls to zero before the step
    // it measures. The handler holds this, so a fixture must stay where it was built.
    rows->afterScroll = [this](Dataset&) { ++scrolls; };
    rows->open();
    model = std::make_unique<DatasetModel>();
    model->setDataset(rows.get());
    view = std::make_unique<QTableView>();
    grid = DataGrid::attach(view.get(), model.get());
    // Twenty rows of 24 pixels take 480, so the whole list fits and a click can reach any row
    // without scrolling first.
    view->resize(360, 700);
    view->verticalHeader()->setDefaultSectionSize(24);
    view->show();
    // An EXPECT, because the ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
  }

  // The click goes to the viewport, where the cells are, at the centre of the row's first cell.
  void click(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, view->visualRect(model->index(row, 0)).center());
  }
  void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(view.get(), Qt::Key(key), modifiers); }
  // One notch is 120 units. A positive number turns the wheel up, towards the first row.
  void wheel(int notches) {
    const QPoint at = view->viewport()->rect().center();
    QWheelEvent event(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &event);
  }
  // Reads through a dataset of its own, so the answer is what the database holds and not what the
  // grid's list remembers.
  QList<int> storedIds() const {
    QList<int> ids;
    Dataset all(QStringLiteral("all"), db.get());
    all.setSql(QStringLiteral("SELECT ID FROM ROWS_ ORDER BY ID"));
    all.open();
    for (; !all.eof(); all.next()) ids << int(all.asInteger(QStringLiteral("ID")));
    return ids;
  }
  // A NULL would also come back as 0 here.
  int storedFlag(int id) const {
    return db->selectValue(QStringLiteral("SELECT FLAG FROM ROWS_ WHERE ID = ?"), {id}).toInt();
  }

  // Members are destroyed from the last to the first: the view goes before its model, the model
  // before its dataset and the dataset before its connection. Keep this order.
  std::unique_ptr<Connection> db;
  std::unique_ptr<Dataset> rows;
  std::unique_ptr<DatasetModel> model;
  std::unique_ptr<QTableView> view;
  DataGrid* grid = nullptr;
  int scrolls = 0;
};

enum class Act { Click, Key, Wheel };
// The meaning of value depends on act: a row, a key code or a number of notches.
struct Step {
  Act act;
  int value;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
// These builders only describe a step; the fixture's methods of the same names carry it out.
Step click(int row, Qt::KeyboardModifiers m = Qt::NoModifier) { return {Act::Click, row, m}; }
Step key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) { return {Act::Key, k, m}; }
Step wheel(int notches) { return {Act::Wheel, notches}; }

constexpr auto Shift = Qt::ShiftModifier;
constexpr auto Ctrl = Qt::ControlModifier;

// Selected lists the expected rows in ascending order; current is the row where both the dataset
// and the view must end.
struct SelectionCase {
  const char* name;
  std::vector<Step> steps;
  QList<int> selected;
  int current;
};

}  // namespace

TEST(DataGrid, MouseKeysAndWheelSelectRowsAroundOneAnchor) {
  TestDatabaseHome home;
  // One fixture runs through the whole table. That works because each case begins with a plain
  // click, which drops the selection and the anchor of the case before; a new case must begin the
  // same way.
  GridFixture f(home);
  // A range is added to the selection and does not replace it: click 4, shift-click 6 and
  // shift-click 2 give 4 to 6 and then 2 to 4, together 2 to 6. A ctrl-click moves the anchor, so
  // 1, ctrl 5, shift 7 gives 1 and 5 to 7. Plain arrow keys and the wheel start over with one row.
  const SelectionCase cases[] = {
      {"a click selects its row alone", {click(2), click(5)}, {5}, 5},
      {"shift-click three rows below the anchor selects four", {click(2), click(5, Shift)}, {2, 3, 4, 5}, 5},
      {"shift-click above the anchor selects up to it", {click(6), click(3, Shift)}, {3, 4, 5, 6}, 3},
      {"the anchor stays and earlier rows stay selected", {click(4), click(6, Shift), click(2, Shift)}, {2, 3, 4, 5, 6}, 2},
      {"ctrl-click adds rows", {click(1), click(4, Ctrl), click(7, Ctrl)}, {1, 4, 7}, 7},
      {"ctrl-click takes a row out and goes to the last selected",
       {click(1), click(4, Ctrl), click(7, Ctrl), click(4, Ctrl)},
       {1, 7},
       7},
      {"ctrl-click on the only selected row keeps it", {click(3), click(3, Ctrl)}, {3}, 3},
      {"ctrl-click makes the anchor of the next range", {click(1), click(5, Ctrl), click(7, Shift)}, {1, 5, 6, 7}, 7},
      {"a plain arrow key selects the new row alone", {click(1), click(3, Ctrl), key(Qt::Key_Down)}, {4}, 4},
      {"shift with arrows adds the range from the anchor",
       {click(2), key(Qt::Key_Down, Shift), key(Qt::Key_Down, Shift)},
       {2, 3, 4},
       4},
      {"ctrl with an arrow adds the new row", {click(2), key(Qt::Key_Down, Ctrl)}, {2, 3}, 3},
      {"an arrow key makes the anchor of a shift-click", {click(9), key(Qt::Key_Up), click(10, Shift)}, {8, 9, 10}, 10},
      {"shift and ctrl+end select to the last row", {click(17), key(Qt::Key_End, Shift | Ctrl)}, {17, 18, 19}, 19},
      {"the wheel moves one row and selects it alone", {click(2), click(4, Shift), wheel(-1)}, {5}, 5},
      {"the wheel up", {click(2), wheel(1), wheel(1)}, {0}, 0},
  };
  for (const SelectionCase& c : cases) {
    for (const Step& step : c.steps) {
      switch (step.act) {
        case Act::Click: f.click(step.value, step.modifiers); break;
        case Act::Key: f.key(step.value, step.modifiers); break;
        case Act::Wheel: f.wheel(step.value); break;
      }
    }
    // The selection, the dataset's record and the view's current index are checked separately,
    // since they could drift apart.
    EXPECT_EQ(f.grid->selectedRows(), c.selected) << c.name;
    EXPECT_EQ(f.rows->recNo(), c.current) << c.name;
    EXPECT_EQ(f.view->currentIndex().row(), c.current) << c.name;
  }
}

TEST(DataGrid, AShiftClickNeverUsesTheAnchorOfAnotherList) {
  TestDatabaseHome home;
  GridFixture first(home, QStringLiteral("first.fdb"));
  GridFixture second(home, QStringLiteral("second.fdb"));
  first.click(2);
  second.click(9);
  // The anchor is now row 9 of the second list; measured from row 2 of the first, the range would
  // hold eleven rows.
  second.click(12, Shift);
  EXPECT_EQ(second.grid->selectedRows(), (QList<int>{9, 10, 11, 12}));
  // Back in the first list the anchor is the second list's: the click starts a range of its own.
  first.click(6, Shift);
  // Row 2 stays selected from the first click, but rows 3 to 5 do not join it.
  EXPECT_EQ(first.grid->selectedRows(), (QList<int>{2, 6}));
  first.click(8, Shift);
  // Row 6 has become the anchor, so rows 6 to 8 are added to row 2.
  EXPECT_EQ(first.grid->selectedRows(), (QList<int>{2, 6, 7, 8}));
}

TEST(DataGrid, WritingTheSelectedRowsSkipsTheAfterScrollHandlerAndKeepsItOnAFailure) {
  TestDatabaseHome home;
  GridFixture f(home);
  f.click(1);
  f.click(5, Ctrl);
  f.click(8, Ctrl);
  // Events still waiting from the clicks are handled before the counter is reset, or they would be
  // counted against the write.
  QApplication::processEvents();
  f.scrolls = 0;
  f.grid->setIntOnSelectedRows(QStringLiteral("FLAG"), 7);
  QApplication::processEvents();
  EXPECT_EQ(f.scrolls, 0);
  // Rows 1, 5 and 8 hold IDs 2, 6 and 9; the others must keep their 0.
  for (int id = 1; id <= kRows; ++id) EXPECT_EQ(f.storedFlag(id), id == 2 || id == 6 || id == 9 ? 7 : 0) << id;
  EXPECT_EQ(f.grid->selectedRows(), (QList<int>{1, 5, 8}));

  // ID 6 refuses 100: the row before it is written, the rows from it on are not, and the
  // handler, the selection and a usable list come back.
  EXPECT_THROW(f.grid->setIntOnSelectedRows(QStringLiteral("FLAG"), 100), DatabaseError);
  EXPECT_EQ(f.storedFlag(2), 100);
  EXPECT_EQ(f.storedFlag(6), 7);
  EXPECT_EQ(f.storedFlag(9), 7);
  // The refused row must not leave the dataset in the middle of an edit.
  EXPECT_EQ(f.rows->state(), DatasetState::Browse);
  EXPECT_EQ(f.grid->selectedRows(), (QList<int>{1, 5, 8}));
  // An assertion, because the count below means nothing if the handler was not put back after the
  // exception.
  ASSERT_TRUE(f.rows->afterScroll);
  f.rows->first();
  QApplication::processEvents();
  // Exactly one call for one move.
  EXPECT_EQ(f.scrolls, 1);

  // True is stored as 1, which the CHECK accepts for ID 6 too. The selection is still rows 1, 5
  // and 8.
  f.grid->setFlagOnSelectedRows(QStringLiteral("FLAG"), true);
  EXPECT_EQ(f.storedFlag(9), 1);

  // Row 3 is ID 4, which already had a note, so the text is replaced and not just filled in.
  f.click(3);
  f.grid->setTextOnCurrentRow(QStringLiteral("NOTE"), QStringLiteral("zapłacić"));
  EXPECT_EQ(f.db->selectValue(QStringLiteral("SELECT NOTE FROM ROWS_ WHERE ID = 4")).toString(), QStringLiteral("zapłacić"));
}

TEST(DataGrid, DeletingThreeSelectedRowsDeletesExactlyThose) {
  TestDatabaseHome home;
  GridFixture f(home);
  // The open dataset already has a current row, but without a selection that row must not be
  // deleted.
  EXPECT_EQ(f.grid->deleteSelectedRows(), 0);  // nothing selected yet
  f.click(2);
  f.click(5, Ctrl);
  f.click(8, Ctrl);
  // A search moves the list away from the selection: the selected rows are deleted, not
  // the current one.
  f.rows->moveTo(12);
  // Stops the test before anything is deleted if moving the list changed the selection.
  ASSERT_EQ(f.grid->selectedRows(), (QList<int>{2, 5, 8}));
  EXPECT_EQ(f.grid->deleteSelectedRows(), 3);
  // Rows 2, 5 and 8 are IDs 3, 6 and 9. Deleting by row number without allowing for the rows that
  // move up would hit others.
  QList<int> expected;
  for (int id = 1; id <= kRows; ++id)
    if (id != 3 && id != 6 && id != 9) expected << id;
  EXPECT_EQ(f.storedIds(), expected);
  // The list itself must have lost the rows too, not only the table.
  EXPECT_EQ(f.rows->recordCount(), kRows - 3);
  // The selection does not stay empty: the row that is current after the deletion is selected
  // alone.
  EXPECT_EQ(f.grid->selectedRows(), QList<int>{f.rows->recNo()});
}

TEST(DataGrid, TitlesAndHitTests) {
  TestDatabaseHome home;
  GridFixture f(home);
  f.model->setColumnCaption(QStringLiteral("NOTE"), QString());
  f.model->setColumnCaption(QStringLiteral("FLAG"), QStringLiteral("Zapłacona"));
  // The columns are ID, FLAG and NOTE from 0 on. An empty text finds the untitled column, while an
  // unknown title gives -1.
  EXPECT_EQ(f.grid->findColumnByCaption(QString()), 2);
  EXPECT_EQ(f.grid->findColumnByCaption(QStringLiteral("Zapłacona")), 1);
  EXPECT_EQ(f.grid->findColumnByCaption(QStringLiteral("Brak")), -1);
  // The field name stays available although the title is empty.
  EXPECT_EQ(f.model->headerData(2, Qt::Horizontal, DatasetModel::FieldNameRole).toString(), QStringLiteral("NOTE"));

  f.grid->boldColumnTitle(1);
  EXPECT_TRUE(f.model->headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
  EXPECT_FALSE(f.model->headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
  // One title is bold at a time: making column 0 bold takes it away from column 1.
  f.grid->boldColumnTitle(0);
  EXPECT_FALSE(f.model->headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());

  const QRect lastCell = f.view->visualRect(f.model->index(kRows - 1, 2));
  EXPECT_TRUE(f.grid->isOverDataRows(2, lastCell.center()));
  // The point lies on a row but in column 2, so asking for column 1 is false.
  EXPECT_FALSE(f.grid->isOverDataRows(1, lastCell.center()));
  // Two row heights lower the point is still inside the viewport, but below the last row.
  EXPECT_FALSE(f.grid->isOverDataRows(2, lastCell.center() + QPoint(0, lastCell.height() * 2)));
}

TEST(DataGrid, RowsAreDrawnInTheirColoursWithTheNotePictureInUntitledColumns) {
  TestDatabaseHome home;
  GridFixture f(home);
  // The empty title is what makes this column show the picture in place of its text.
  f.model->setColumnCaption(QStringLiteral("NOTE"), QString());
  QPixmap note(12, 12);
  note.fill(QColor(255, 200, 0));
  f.grid->setNotePicture(note);
  // The look is read from the values of the given row, without moving the dataset's current row
  // while the grid is drawn.
  f.grid->setRowLook([](const Dataset& rows, int row) {
    RowLook look;
    look.text = rows.valueAt(row, 0).toInt() == 3 ? QColor(255, 0, 0) : QColor(0, 0, 0);
    look.note = !rows.valueAt(row, 2).toString().isEmpty();
    return look;
  });
  // Selects a row away from rows 2, 3 and 4, whose colours are checked below, so that the
  // highlight does not cover them.
  f.click(5);
  const QImage image = f.view->viewport()->grab().toImage();
  // Saves the picture for looking at only when the variable is set; the checks do not depend on
  // it.
  if (!qEnvironmentVariableIsEmpty("TOCARRA_GRAB_DIR"))
    image.save(qEnvironmentVariable("TOCARRA_GRAB_DIR") + QStringLiteral("/datagrid.png"));
  // Searches the cell for one matching pixel, because the place of the letters depends on the
  // font.
  const auto hasPixel = [&](const QRect& cell, auto&& wanted) {
    for (int y = cell.top(); y <= cell.bottom(); ++y)
      for (int x = cell.left(); x <= cell.right(); ++x)
        if (wanted(image.pixelColor(x, y))) return true;
    return false;
  };
  // Limits instead of an exact red, since the smoothed edges of letters blend with the background.
  const auto reddish = [](const QColor& c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; };
  EXPECT_TRUE(hasPixel(f.view->visualRect(f.model->index(2, 0)), reddish));   // ID 3
  EXPECT_FALSE(hasPixel(f.view->visualRect(f.model->index(3, 0)), reddish));  // ID 4
  // Rows with a note (IDs 4, 8, ...) show the picture at 2, 3 in the untitled cell, and no text.
  const QRect noted = f.view->visualRect(f.model->index(3, 2));
  // The 12 by 12 picture covers 2 to 13 across and 3 to 14 down, so the point at 4, 5 is two
  // pixels inside it.
  EXPECT_EQ(image.pixelColor(noted.left() + 4, noted.top() + 5), QColor(255, 200, 0));
  const QRect plain = f.view->visualRect(f.model->index(4, 2));
  EXPECT_NE(image.pixelColor(plain.left() + 4, plain.top() + 5), QColor(255, 200, 0));
  // The selected row is painted selected, the others are not.
  const QColor highlight = DataGrid::selectionColor(f.view->palette());
  const QRect selected = f.view->visualRect(f.model->index(5, 1));
  EXPECT_EQ(image.pixelColor(selected.right() - 2, selected.center().y()), highlight);
  // Row 6 touches the selected row, so a highlight painted too far down would show.
  for (int row : {0, 6}) {
    const QRect other = f.view->visualRect(f.model->index(row, 1));
    EXPECT_NE(image.pixelColor(other.right() - 2, other.center().y()), highlight) << row;
  }
}

// A long list read again after another program inserted rows before its current row: the
// grid shows it at the estimated place, without counting it. A correction of the estimate
// keeps what the grid shows: the first rows when the user went to the top (where the
// correction is made), the same rows when code counted the current row's place meanwhile;
// the current row stays current, and the view never jumps to it on its own.
TEST(DataGrid, ACorrectedEstimateOfALongListKeepsTheRowsOnScreen) {
  constexpr int kLong = 6000;
  constexpr int kInserted = 15;
  TestDatabaseHome home;
  auto db = home.createDatabase(QStringLiteral("long.fdb"));
  db->execute(QStringLiteral("CREATE TABLE LONG_ (ID INTEGER NOT NULL PRIMARY KEY, NOTE VARCHAR(20))"));
  db->defaultTransaction().commit();
  // Prepared once and run 6000 times, which spares the server parsing the same text for each row.
  platform::Statement insert(*db);
  insert.prepare(QStringLiteral("INSERT INTO LONG_ VALUES (?, 'x')"));
  for (int id = 1; id <= kLong; ++id) insert.execute({id});
  db->defaultTransaction().commit();
  // Read committed lets the refresh below see rows that another connection has committed
  // meanwhile; a snapshot would hide them.
  db->setDefaultTransactionKind(TransactionKind::ReadCommittedNoRecVersion);
  Dataset rows(QStringLiteral("Q_Long"), db.get());
  // Blocks of 25 and a window of 100 are small against 6000 rows, so the list cannot know a row's
  // place merely by holding everything before it.
  rows.setFetchBlockSize(25);
  rows.setWindowRows(100);
  rows.setTableName(QStringLiteral("LONG_"));
  rows.open();
  DatasetModel model;
  model.setDataset(&rows);
  QTableView view;
  DataGrid::attach(&view, &model);
  view.resize(360, 500);
  view.verticalHeader()->setDefaultSectionSize(24);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  // The ID on the topmost visible row, read a few pixels inside the corner to stay clear of the
  // edge.
  const auto topId = [&] { return model.data(view.indexAt(QPoint(5, 5))).toInt(); };
  // Drawing can set off work that waits in the event queue and then needs another drawing, so the
  // two alternate for three rounds before anything is checked.
  const auto settle = [&] {
    for (int i = 0; i < 3; ++i) {
      view.viewport()->repaint();
      QApplication::processEvents();
    }
  };

  // Both passes use the same database, so the second starts with the 15 rows that the first
  // inserted.
  for (bool toTop : {true, false}) {
    SCOPED_TRACE(toTop ? "to the top" : "counted by code");
    ASSERT_TRUE(rows.locateOnServer(QStringLiteral("ID"), 3000));
    // Places count from 0: ID 3000 is at 2999 in the first pass and at 3014 in the second.
    ASSERT_EQ(rows.recNo(), rows.asInteger(QStringLiteral("ID")) - 1 + (toTop ? 0 : kInserted));
    {
      // A connection of its own plays the other program, and it is closed again before the list is
      // refreshed.
      auto other = home.openDatabase(QStringLiteral("long.fdb"));
      // The IDs are negative and so sort before ID 1: -1 to -15 in the first pass, -101 to -115 in
      // the second, which keeps the keys apart.
      for (int i = 0; i < kInserted; ++i)
        other->execute(QStringLiteral("INSERT INTO LONG_ VALUES (?, 'nowy')"), {-(i + 1) - (toTop ? 0 : 100)});
      other->defaultTransaction().commit();
    }
    // Taken before the refresh, to prove that neither it nor the drawing asks the server for a
    // count.
    const qint64 counts = rows.statistics().counts;
    rows.refresh();
    settle();
    EXPECT_EQ(rows.statistics().counts, counts);
    // Compared with displayRecNo, the place as shown; recNo would have the exact place counted and
    // spoil what is being tested.
    EXPECT_EQ(view.currentIndex().row(), rows.displayRecNo());
    // The place may be an estimate, but the row shown there must still be the right one.
    EXPECT_EQ(model.data(view.currentIndex()).toInt(), 3000);
    if (toTop) {
      view.verticalScrollBar()->setValue(0);
      settle();
      EXPECT_EQ(view.verticalScrollBar()->value(), 0);
      // The smallest of the new IDs, -15, is now the first row of the list.
      EXPECT_EQ(topId(), -kInserted);
    } else {
      view.scrollTo(view.currentIndex(), QAbstractItemView::PositionAtTop);
      settle();
      EXPECT_EQ(topId(), 3000);
      // This call has the place counted: 2999 plus the 15 rows of each pass is 3029. The estimate
      // is corrected while the view stands in the middle of the list.
      EXPECT_EQ(rows.recNo(), 3000 - 1 + 2 * kInserted);
      settle();
      // The row numbers have shifted under the view, yet the same row must still be at the top.
      EXPECT_EQ(topId(), 3000);
    }
    EXPECT_EQ(rows.asInteger(QStringLiteral("ID")), 3000);
    EXPECT_EQ(view.currentIndex().row(), rows.displayRecNo());
    // Taken before another round of drawing, to show that the number of rows has come to rest and
    // that the model agrees with the dataset.
    const int count = rows.recordCount();
    settle();
    EXPECT_EQ(model.rowCount(), count);
  }
}
