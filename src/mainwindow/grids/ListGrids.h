#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class CommandTable;
class MainWindowModel;
class QPoint;
class QTableView;
class QWidget;

// The behaviour the main window's lists share, set up once by the frame and installed by each
// page on its grids (the pages never reach each other; what a page needs of another it runs
// as a command of the window's CommandTable):
// - the note of a list row: every note button and "Dodaj notatkę" menu entry runs the command
//   sbtnNotatka1 (each page connects its own), whose handler here edits the note of the
//   current row of the list shown now; a click over the rows of a list's untitled column does
//   the same for that list;
// - a mouse release on a list empties the registers' type-ahead text;
// - Enter and a double click on the archive's document lists run the command btnWczytajFakture;
// - a double click on the order history of a vehicle or a device previews that order through
//   the orders tab (the command SpeedButton99) when the orders list shows it.
// The keys' and the wheel's selection rules and the rows' colours are those of the grid helper
// and the drawing the pages set on their lists.
//
// The list shown now is found from the page controls: a list is shown when every page control
// above it shows the page that holds it, so the pages need not announce their changes.
class ListGrids : public QObject {
  Q_OBJECT
 public:
  ListGrids(MainWindowModel& model, CommandTable& commands, QObject* parent = nullptr);

  // Everything of a page: each of its lists that has notes or reopens documents. Pages
  // install it once their lists are bound.
  void installOnPage(QWidget* page);
  // The list's shared events, by its grid's name: its note, the mouse release, and where
  // the list reopens documents, Enter and the double click. A list with notes bound to its
  // data shows the note column untitled. Installing again only untitles the column anew.
  void installList(QTableView* grid);
  // An order history: its double click previews the order.
  void installHistory(QTableView* history);

  // ---- the handlers
  // "sbtnNotatka1": the note of the shown list's current row; nothing on a page without notes.
  void sbtnNotatka1Click();
  // The note of the current row of that list: its current row is selected (an empty list gets
  // the list's message and nothing opens), the note editor opens on it, and after OK the list
  // is read again, back on the same row, so the note picture shows.
  void editNote(QTableView* grid);
  // A mouse release over a list: the type-ahead text emptied, then the note column.
  void GridMouseUp(QTableView* grid, const QPoint& at);
  // A release over the data rows of the list's first untitled column (in the order shown;
  // never the list's first column) opens the row's note. True when it did.
  bool openNoteOnNoteColumn(QTableView* grid, const QPoint& at);
  // A key released in an archive list: Enter reopens the selected document.
  void InvoiceGridKeyUp(int key);
  // The double click on an order history: the order at its current row, found in the orders
  // list (without a message when the list's filter hides it), is previewed through the
  // orders tab.
  void openHistoryOrder(QTableView* history);

  // The list with notes shown now; null when the shown page has none.
  QTableView* shownList() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTableView* listOfViewport(QObject* viewport) const;
  QTableView* listNamed(const QString& name) const;
  // The list read again and put back on the row that was current, that row selected.
  void refreshOnSameRow(QTableView* grid);

  MainWindowModel& model_;
  CommandTable& commands_;
  QList<QPointer<QTableView>> lists_;
};
