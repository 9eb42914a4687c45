// Speed of a grid over a list of 100 000 rows: what showing, selecting, moving and painting
// cost, and how many rows the drawing reads. Prints figures; never fails.
//
//   build/benchmarks/datagrid_benchmark [rows]

#include "TestDatabase.h"

#include "platform/firebird/Connection.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/DatasetModel.h"
#include "platform/firebird/Statement.h"
#include "platform/widgets/DataGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSet>
#include <QTableView>

#include <cstdio>

using namespace platform;

namespace {

// Returns the milliseconds since the clock was last started and restarts it, so successive calls
// time successive laps without a separate start.
double ms(QElapsedTimer& clock) {
  const double value = double(clock.nsecsElapsed()) / 1e6;
  clock.restart();
  return value;
}

// The point comes from the cell's place in the viewport, so the row has to be scrolled into view.
// Mouse events go to the viewport, keys to the view itself; sendEvent returns only after handling,
// which puts the whole cost into the caller's lap.
void mouseClick(QTableView& view, DatasetModel& model, int row, Qt::KeyboardModifiers modifiers) {
  const QPoint at = view.visualRect(model.index(row, 0)).center();
  QMouseEvent press(QEvent::MouseButtonPress, at, view.viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    modifiers);
  QApplication::sendEvent(view.viewport(), &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, view.viewport()->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      modifiers);
  QApplication::sendEvent(view.viewport(), &release);
}

void keyClick(QTableView& view, int key, Qt::KeyboardModifiers modifiers) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(&view, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  QApplication::sendEvent(&view, &release);
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before QApplication is built, since that is when Qt picks its platform plugin. A
  // value already set in the environment wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int count = argc > 1 ? std::atoi(argv[1]) : 100000;

  TestDatabaseHome home;
  auto db = home.createDatabase(QStringLiteral("grid_benchmark.fdb"));
  db->execute(QStringLiteral("CREATE TABLE DOKUMENTY (NR INTEGER NOT NULL PRIMARY KEY, NAZWA VARCHAR(60), "
                             "BRUTTO NUMERIC(18,2), DATA_PL DATE, ZAPLACONA SMALLINT, NOTATKA VARCHAR(250))"));
  // Firebird carries out table creation at commit, so the INSERT below could not be prepared
  // against the table before this.
  db->defaultTransaction().commit();
  QElapsedTimer clock;
  clock.start();
  {
    Statement insert(*db, &db->defaultTransaction());
    insert.prepare(QStringLiteral("INSERT INTO DOKUMENTY VALUES (?, ?, ?, ?, ?, ?)"));
    const QDate first(2003, 4, 25);
    // Values run in cycles that the row look tests later: ZAPLACONA is i % 3, so row 3 gets 0 and
    // row 4 gets 1, and rows 0, 7, 14 have a note while the others hold null.
    for (int i = 0; i < count; ++i)
      insert.execute({i, QStringLiteral("Dokument %1").arg(i), i * 1.23, first.addDays(i % 9000), i % 3,
                      i % 7 == 0 ? QVariant(QStringLiteral("notatka")) : QVariant()});
  }
  db->defaultTransaction().commit();
  std::printf("rows: %d (made in %.0f ms)\n", count, ms(clock));

  Dataset rows(QStringLiteral("Q_Dokumenty"), db.get());
  rows.setSql(QStringLiteral("SELECT * FROM DOKUMENTY ORDER BY NR"));
  int scrolls = 0;
  rows.afterScroll = [&](Dataset&) { ++scrolls; };
  DatasetModel model;
  model.setDataset(&rows);
  QTableView view;
  DataGrid* grid = DataGrid::attach(&view, &model);
  QSet<int> rowsRead;
  int looks = 0;
  // Counts each call, while the set keeps a row once however many of its cells ask. Columns 4 and
  // 5 are ZAPLACONA and NOTATKA in table order, so changing the CREATE TABLE shifts them.
  grid->setRowLook([&](const Dataset& d, int row) {
    ++looks;
    rowsRead.insert(row);
    RowLook look;
    look.text = d.valueAt(row, 4).toInt() == 0 ? QColor(0, 0, 0) : QColor(255, 0, 0);
    look.note = d.valueAt(row, 5).isValid();
    return look;
  });
  view.resize(900, 600);
  view.show();

  clock.restart();
  rows.open();
  // Reading all rows here keeps fetching out of the later laps.
  rows.fetchAll();
  const double fetch = ms(clock);
  std::printf("open and read every row: %.0f ms\n", fetch);

  // Drops the calls made while the view was shown and filled, leaving those of the paint alone.
  looks = 0;
  rowsRead.clear();
  clock.restart();
  // grab() renders at once into a pixmap, so painting is timed without running the event loop.
  view.viewport()->grab();
  std::printf("paint at the top: %.1f ms, %d cells coloured, %lld rows read\n", ms(clock), looks,
              static_cast<long long>(rowsRead.size()));

  clock.restart();
  // The click makes row 0 the current one, from which the Shift selection then extends.
  mouseClick(view, model, 0, Qt::NoModifier);
  const double click = ms(clock);
  // Cleared after the click so that its own after-scroll calls stay out of the range's count.
  scrolls = 0;
  keyClick(view, Qt::Key_End, Qt::ShiftModifier | Qt::ControlModifier);
  const double range = ms(clock);
  std::printf("click: %.1f ms; shift+ctrl+end selects %d rows in %.1f ms with %d after-scroll calls\n", click,
              grid->selectedCount(), range, scrolls);

  looks = 0;
  rowsRead.clear();
  clock.restart();
  view.viewport()->grab();
  std::printf("paint at the bottom: %.1f ms, %d cells coloured, %lld rows read\n", ms(clock), looks,
              static_cast<long long>(rowsRead.size()));

  // Starts from the row End reached; in a list of under 101 rows the keys hit the top early and
  // the printed move is below 100.
  const int before = rows.recNo();
  scrolls = 0;
  clock.restart();
  for (int i = 0; i < 100; ++i) {
    keyClick(view, Qt::Key_Up, Qt::NoModifier);
    view.viewport()->grab();
  }
  const double up = ms(clock);
  std::printf("100 rows up by key, each painted: %.1f ms (%.2f ms a row), moved %d rows, %d after-scroll calls\n", up,
              up / 100, before - rows.recNo(), scrolls);

  // Discards the time spent printing the previous figures.
  clock.restart();
  view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum() / 2);
  view.viewport()->grab();
  std::printf("jump to the middle and paint: %.1f ms\n", ms(clock));
  return 0;
}
