#pragma once

#include "platform/firebird/DatasetModel.h"

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QTableView;
class QWidget;

namespace platform {

class Dataset;

// How one row of a grid is drawn: the colour of its text (the palette's when invalid) and
// whether its untitled columns show the note picture.
struct RowLook {
  QColor text;
  bool note = false;
};

// The grid helper: turns a QTableView over a DatasetModel into a list with multi-row
// selection as the program's lists behave.
//
// The selection is the dataset's set of selected rows (their keys), so it belongs to the
// rows and not to the view, and it stays with them when a windowed dataset reads other
// rows or its rows again; the view paints it. A plain click or a navigation key
// selects the current row alone, Ctrl adds or removes a row, Shift adds the rows from the
// range anchor to the current row; the wheel moves the current row. One range anchor is
// shared by all grids of the program, and a grid never takes it from another dataset.
//
// Only the rows the view shows are read and painted; selecting a range does not move the
// dataset through it, so no after-scroll handler runs row by row.
class DataGrid : public QObject {
  Q_OBJECT
 public:
  using RowLookRule = std::function<RowLook(const Dataset& rows, int row)>;

  // Makes the view a grid over the model and returns its helper, which belongs to the view
  // (a second attach returns the same helper).
  static DataGrid* attach(QTableView* view, DatasetModel* model);
  // The helper of a view; null for a view without one.
  static DataGrid* of(const QWidget* view);

  QTableView* view() const { return view_; }
  DatasetModel* model() const { return model_; }
  // The dataset the grid shows now; null while its list is detached.
  Dataset* dataset() const;

  // ---- selection

  QList<int> selectedRows() const;
  int selectedCount() const;
  void clearSelection();
  void setRowSelected(int row, bool selected);
  // Clear the selection, move to the first, prior, next or last row, select it.
  void selectFirstRow();
  void selectPriorRow();
  void selectNextRow();
  void selectLastRow();
  // Adds the current row to the selection.
  void selectCurrentRow();
  // Clear the selection, move one row down or up, select it; the wheel is then handled.
  void handleWheelDown(bool& handled);
  void handleWheelUp(bool& handled);
  // The range rules after a click on a row: with Shift the rows from the anchor to the
  // current row are added; otherwise the current row becomes the anchor, and a Ctrl-click
  // that took the row out of the selection moves to the last selected row (or selects the
  // row again when it was the only one, so a grid never ends up with nothing selected).
  void selectOnMouseUp(Qt::KeyboardModifiers modifiers);

  // ---- titles and hit tests

  // Every column title plain, the given column's bold (the sorted column).
  void boldColumnTitle(int column);
  // The first column whose title is the text; -1 when none.
  int findColumnByCaption(const QString& caption) const;
  // Whether a point of the viewport lies over a data row of the column.
  bool isOverDataRows(int column, const QPoint& point) const;

  // ---- writing

  // Writes the value into the field of every selected row, one post (and commit) per row,
  // without running the dataset's after-scroll handler for each; the handler comes back
  // however the writing ends, and so does the selection. No selected row: nothing.
  void setIntOnSelectedRows(const QString& field, int value);
  void setFlagOnSelectedRows(const QString& field, bool flag);
  // Edits the current row, sets the field to the text and posts; nothing without rows.
  void setTextOnCurrentRow(const QString& field, const QString& text);
  // Deletes every selected row (the last one first, so rows known by position keep theirs),
  // re-reads the rows and selects the current one. Returns the number of rows deleted; an
  // error goes on to the caller, and the rows deleted before it stay deleted.
  int deleteSelectedRows();

  // ---- drawing

  // The rule that colours the rows; none draws them in the palette's colours.
  void setRowLook(RowLookRule rule);
  // The picture that untitled columns show for a row whose look asks for the note.
  void setNotePicture(const QPixmap& picture) { notePicture_ = picture; }
  const QPixmap& notePicture() const { return notePicture_; }
  RowLook rowLook(const Dataset& rows, int row) const;
  // The same while the view paints: worked out once for the cells of a row in one paint
  // (the view paints row by row, each row's cells one after another).
  const RowLook& paintedRowLook(const Dataset& rows, int row) const;
  // The background of selected rows: a light shade of the palette's selection colour.
  static QColor selectionColor(const QPalette& palette);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  DataGrid(QTableView* view, DatasetModel* model);
  void moveAndSelect(void (Dataset::*move)());
  void afterClick(Qt::KeyboardModifiers modifiers);
  void afterKey(int key, Qt::KeyboardModifiers modifiers, int rowBefore);
  void selectRange(Dataset& rows, int from, int to);
  void repaint();

  QTableView* view_;
  QPointer<DatasetModel> model_;
  RowLookRule rowLook_;
  QPixmap notePicture_;
  int pressedRow_ = -1;
  int keyRowBefore_ = -1;
  // The look of the row painted last, forgotten when the view paints anew.
  mutable std::optional<std::pair<int, RowLook>> lookedUp_;
  // The scroll bar's value before the rows were renumbered.
  int scrollBefore_ = 0;
};

// Repaints a control at once, and an item view's rows with it.
void forceRepaint(QWidget* control);

}  // namespace platform
