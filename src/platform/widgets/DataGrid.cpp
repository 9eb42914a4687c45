#include "platform/widgets/DataGrid.h"

#include "platform/firebird/Dataset.h"
#include "platform/firebird/DatasetModel.h"
#include "platform/firebird/FbError.h"
#include "platform/util/ScopeExit.h"
#include "platform/widgets/CellText.h"
#include "platform/widgets/NavigationKeys.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QWheelEvent>

namespace platform {

namespace {

// The range anchor: one for all grids of the program. It remembers the dataset whose rows
// its record numbers are, so that a grid over another dataset never uses them.
struct RangeAnchor {
  QPointer<Dataset> dataset;
  int anchorRow = 0;
  int currentRow = 0;
  // The number of selected rows after the last selection the user made in a grid.
  int selectedCount = 0;
};

RangeAnchor& rangeAnchor() {
  static RangeAnchor anchor;
  return anchor;
}

// Edit, set, post. A row that fails keeps its stored value, and the list stays usable for
// the next action; the error goes on to the caller.
void writeCurrentRow(Dataset& rows, const QString& field, const QVariant& value) {
  rows.edit();
  try {
    rows.setValue(field, value);
    rows.post();
  } catch (...) {
    rows.cancel();
    throw;
  }
}

// Paints the rows from the dataset: its selection, the row's colour and, in untitled
// columns, the note picture instead of text. It reads only the cells the view paints.
class GridDelegate : public QStyledItemDelegate {
 public:
  explicit GridDelegate(DataGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    Dataset* rows = grid_->dataset();
    const int row = index.row();
    if (!rows || row >= rows->displayRowCount()) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    if (rows->isSelected(row))
      cell.state |= QStyle::State_Selected;
    else
      cell.state &= ~QStyle::State_Selected;
    // Selected rows keep their text colour (red, green, grey mean something) on a light
    // shade of the selection colour, where every one of them stays readable.
    const RowLook look = grid_->paintedRowLook(*rows, row);
    const QColor text = look.text.isValid() ? look.text : cell.palette.color(QPalette::Text);
    cell.palette.setColor(QPalette::Text, text);
    cell.palette.setColor(QPalette::HighlightedText, text);
    cell.palette.setColor(QPalette::Highlight, DataGrid::selectionColor(cell.palette));
    const bool untitled = index.model()->headerData(index.column(), Qt::Horizontal).toString().isEmpty();
    if (untitled) cell.text.clear();
    const QWidget* widget = cell.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // The style draws the background, the selection and the focus; the text comes laid out
    // already, but for the rare text the style must lay out itself.
    const bool ownText = CellText::handles(cell);
    QStyleOptionViewItem background(cell);
    if (ownText) background.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);
    if (ownText) text_.draw(painter, cell);
    if (untitled && look.note && !grid_->notePicture().isNull())
      painter->drawPixmap(cell.rect.left() + 2, cell.rect.top() + 3, grid_->notePicture());
  }

 private:
  DataGrid* grid_;
  mutable CellText text_;
};

}  // namespace

DataGrid* DataGrid::attach(QTableView* view, DatasetModel* model) {
  if (DataGrid* existing = of(view)) return existing;
  return new DataGrid(view, model);
}

DataGrid* DataGrid::of(const QWidget* view) {
  return view ? view->findChild<DataGrid*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

DataGrid::DataGrid(QTableView* view, DatasetModel* model) : QObject(view), view_(view), model_(model) {
  if (view_->model() != model) view_->setModel(model);
  model->bindSelection(view_->selectionModel(), false);
  // The view's own selection stays unused: the rows' selection is the dataset's.
  view_->setSelectionMode(QAbstractItemView::NoSelection);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setItemDelegate(new GridDelegate(this));
  view_->installEventFilter(this);
  view_->viewport()->installEventFilter(this);
  // The rows read anew are laid out at once, so that the current row the model then names is
  // scrolled to (a view lays them out only when it paints next, and would paint the rows at
  // the old scroll value first).
  connect(model, &QAbstractItemModel::modelReset, this, [this] { view_->doItemsLayout(); });
  connect(model, &DatasetModel::rowsRenewed, this, [this] {
    view_->doItemsLayout();
    if (view_->currentIndex().isValid()) view_->scrollTo(view_->currentIndex());
  });
  // A corrected estimate of a long list's positions moves every row: the rows on screen stay
  // where they are, the scroll bar moves by the shift.
  connect(model, &DatasetModel::rowsRenumbering, this, [this] { scrollBefore_ = view_->verticalScrollBar()->value(); });
  connect(model, &DatasetModel::rowsRenumbered, this, [this](int shift) {
    view_->doItemsLayout();
    const int step = view_->verticalScrollMode() == QAbstractItemView::ScrollPerPixel
                         ? view_->verticalHeader()->defaultSectionSize()
                         : 1;
    view_->verticalScrollBar()->setValue(scrollBefore_ + shift * step);
  });
}

Dataset* DataGrid::dataset() const { return model_ ? model_->dataset() : nullptr; }

void DataGrid::repaint() { view_->viewport()->update(); }

// ---- selection -----------------------------------------------------------------------------

QList<int> DataGrid::selectedRows() const {
  const Dataset* rows = dataset();
  return rows ? rows->selectedRows() : QList<int>();
}

int DataGrid::selectedCount() const {
  const Dataset* rows = dataset();
  return rows ? rows->selectedCount() : 0;
}

void DataGrid::clearSelection() {
  if (Dataset* rows = dataset()) rows->clearSelection();
  repaint();
}

void DataGrid::setRowSelected(int row, bool selected) {
  Dataset* rows = dataset();
  if (!rows || !rows->bookmarkValid(row)) return;
  rows->setSelected(row, selected);
  repaint();
}

void DataGrid::selectCurrentRow() {
  Dataset* rows = dataset();
  if (!rows || !rows->isOpen() || !rows->bookmarkValid(rows->displayRecNo())) return;
  rows->setSelected(rows->displayRecNo(), true);
  repaint();
}

void DataGrid::moveAndSelect(void (Dataset::*move)()) {
  Dataset* rows = dataset();
  if (!rows || !rows->isOpen()) return;
  rows->clearSelection();
  (rows->*move)();
  // The user moved: the row's handler runs now.
  rows->runPendingScroll();
  selectCurrentRow();
}

void DataGrid::selectFirstRow() { moveAndSelect(&Dataset::first); }
void DataGrid::selectPriorRow() { moveAndSelect(&Dataset::prior); }
void DataGrid::selectNextRow() { moveAndSelect(&Dataset::next); }
void DataGrid::selectLastRow() { moveAndSelect(&Dataset::last); }

void DataGrid::handleWheelDown(bool& handled) {
  clearSelection();
  selectNextRow();
  selectCurrentRow();
  rangeAnchor().selectedCount = selectedCount();
  handled = true;
}

void DataGrid::handleWheelUp(bool& handled) {
  clearSelection();
  selectPriorRow();
  selectCurrentRow();
  rangeAnchor().selectedCount = selectedCount();
  handled = true;
}

void DataGrid::selectRange(Dataset& rows, int from, int to) { rows.selectRange(from, to); }

void DataGrid::selectOnMouseUp(Qt::KeyboardModifiers modifiers) {
  Dataset* rows = dataset();
  if (!rows || !rows->isOpen() || !rows->bookmarkValid(rows->displayRecNo())) return;
  RangeAnchor& anchor = rangeAnchor();
  const bool ownAnchor = anchor.dataset == rows;
  const int current = rows->displayRecNo();
  if (modifiers & Qt::ShiftModifier) {
    if (ownAnchor) {
      selectRange(*rows, anchor.anchorRow, current);
      anchor.currentRow = current;
    } else {
      // The anchor is a row of another list: the clicked row starts a range of its own.
      rows->setSelected(current, true);
      anchor.dataset = rows;
      anchor.anchorRow = anchor.currentRow = current;
    }
  } else {
    const int count = selectedCount();
    if ((modifiers & Qt::ControlModifier) && ownAnchor && count < anchor.selectedCount) {
      if (count > 0) {
        rows->setSelected(current, false);
        const QList<RowKey> keys = rows->selectedKeys();
        if (!keys.isEmpty() && rows->gotoKey(keys.last())) {
          rows->runPendingScroll();
          view_->selectionModel()->setCurrentIndex(model_->index(rows->displayRecNo(), 0), QItemSelectionModel::NoUpdate);
        }
      } else {
        rows->setSelected(current, true);
      }
    }
    anchor.dataset = rows;
    anchor.anchorRow = anchor.currentRow = rows->displayRecNo();
  }
  anchor.selectedCount = selectedCount();
  repaint();
}

// What the view's own press did not do: a plain click selects the row alone, Ctrl adds or
// removes it, Shift keeps the selection for the range.
void DataGrid::afterClick(Qt::KeyboardModifiers modifiers) {
  Dataset* rows = dataset();
  if (!rows || !rows->isOpen() || !rows->bookmarkValid(rows->displayRecNo())) return;
  const int current = rows->displayRecNo();
  if (!(modifiers & Qt::ShiftModifier)) {
    if (modifiers & Qt::ControlModifier) {
      rows->setSelected(current, !rows->isSelected(current));
    } else {
      rows->clearSelection();
      rows->setSelected(current, true);
    }
  }
  selectOnMouseUp(modifiers);
}

// The keys follow the mouse's rules: alone they select the new current row alone and make
// it the anchor, with Ctrl they add it, with Shift they add the range from the anchor.
void DataGrid::afterKey(int key, Qt::KeyboardModifiers modifiers, int rowBefore) {
  Dataset* rows = dataset();
  if (!isNavigationKey(key) || !rows || !rows->isOpen()) return;
  const int current = rows->displayRecNo();
  if (current == rowBefore || !rows->bookmarkValid(current)) return;
  RangeAnchor& anchor = rangeAnchor();
  if ((modifiers & Qt::ShiftModifier) && anchor.dataset == rows) {
    selectRange(*rows, anchor.anchorRow, current);
    anchor.currentRow = current;
  } else {
    if (!(modifiers & (Qt::ShiftModifier | Qt::ControlModifier))) rows->clearSelection();
    rows->setSelected(current, true);
    anchor.dataset = rows;
    anchor.anchorRow = anchor.currentRow = current;
  }
  anchor.selectedCount = selectedCount();
  repaint();
}

bool DataGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_->viewport()) {
    switch (event->type()) {
      case QEvent::Paint:
        lookedUp_.reset();
        break;
      case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        pressedRow_ = mouse->button() == Qt::LeftButton ? view_->indexAt(mouse->position().toPoint()).row() : -1;
        break;
      }
      case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && pressedRow_ >= 0) {
          pressedRow_ = -1;
          afterClick(mouse->modifiers());
        }
        break;
      }
      case QEvent::Wheel: {
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (delta == 0) break;
        bool handled = false;
        if (delta < 0)
          handleWheelDown(handled);
        else
          handleWheelUp(handled);
        return handled;
      }
      default:
        break;
    }
  } else if (watched == view_) {
    if (event->type() == QEvent::KeyPress) {
      const Dataset* rows = dataset();
      keyRowBefore_ = rows ? rows->displayRecNo() : -1;
    } else if (event->type() == QEvent::KeyRelease) {
      auto* key = static_cast<QKeyEvent*>(event);
      afterKey(key->key(), key->modifiers(), keyRowBefore_);
    }
  }
  return QObject::eventFilter(watched, event);
}

// ---- titles and hit tests ------------------------------------------------------------------

void DataGrid::boldColumnTitle(int column) {
  if (model_) model_->setBoldField(model_->fieldOfColumn(column));
}

int DataGrid::findColumnByCaption(const QString& caption) const {
  if (!model_) return -1;
  for (int column = 0; column < model_->columnCount(); ++column)
    if (model_->headerData(column, Qt::Horizontal).toString() == caption) return column;
  return -1;
}

bool DataGrid::isOverDataRows(int column, const QPoint& point) const {
  const QModelIndex index = view_->indexAt(point);
  return index.isValid() && index.column() == column;
}

// ---- writing -------------------------------------------------------------------------------

void DataGrid::setIntOnSelectedRows(const QString& field, int value) {
  Dataset* rows = dataset();
  if (!rows) return;
  const QList<RowKey> selected = rows->selectedKeys();
  const QList<int> positions = rows->selectedRows();
  if (selected.isEmpty()) return;
  // The after-scroll handler loads a document into the archive tab: not for every row.
  const Dataset::Handler afterScroll = rows->afterScroll;
  rows->afterScroll = nullptr;
  const ScopeExit restore([&] {
    rows->afterScroll = afterScroll;
    // A re-read of the rows may have dropped the selection; the rows keep their keys.
    for (int i = 0; i < selected.size(); ++i) rows->setKeySelected(selected[i], true, positions.value(i, -1));
    repaint();
  });
  for (const RowKey& key : selected) {
    if (!rows->gotoKey(key)) throw DatabaseError(QStringLiteral("%1: Record not found").arg(rows->name()));
    writeCurrentRow(*rows, field, value);
  }
}

void DataGrid::setFlagOnSelectedRows(const QString& field, bool flag) { setIntOnSelectedRows(field, flag ? 1 : 0); }

void DataGrid::setTextOnCurrentRow(const QString& field, const QString& text) {
  Dataset* rows = dataset();
  if (!rows || !rows->isOpen() || rows->isEmpty()) return;
  writeCurrentRow(*rows, field, text);
}

int DataGrid::deleteSelectedRows() {
  Dataset* rows = dataset();
  if (!rows) return 0;
  const QList<RowKey> selected = rows->selectedKeys();
  if (selected.isEmpty()) return 0;
  int deleted = 0;
  const ScopeExit repaintAfter([this] { repaint(); });
  // From the last row up: deleting a row moves only the rows after it (which matters to
  // rows known by their positions).
  for (auto key = selected.crbegin(); key != selected.crend(); ++key) {
    if (!rows->gotoKey(*key)) throw DatabaseError(QStringLiteral("%1: Record not found").arg(rows->name()));
    rows->remove();
    ++deleted;
  }
  rows->refresh();
  rows->clearSelection();
  selectCurrentRow();
  return deleted;
}

// ---- drawing -------------------------------------------------------------------------------

void DataGrid::setRowLook(RowLookRule rule) {
  rowLook_ = std::move(rule);
  lookedUp_.reset();
  repaint();
}

RowLook DataGrid::rowLook(const Dataset& rows, int row) const { return rowLook_ ? rowLook_(rows, row) : RowLook{}; }

const RowLook& DataGrid::paintedRowLook(const Dataset& rows, int row) const {
  if (!lookedUp_ || lookedUp_->first != row) lookedUp_.emplace(row, rowLook(rows, row));
  return lookedUp_->second;
}

QColor DataGrid::selectionColor(const QPalette& palette) {
  const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
  const QColor base = palette.color(QPalette::Active, QPalette::Base);
  const auto mix = [](int a, int b) { return (a * 2 + b * 3) / 5; };
  return QColor(mix(highlight.red(), base.red()), mix(highlight.green(), base.green()),
                mix(highlight.blue(), base.blue()));
}

void forceRepaint(QWidget* control) {
  if (!control) return;
  if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) area->viewport()->update();
  control->update();
}

}  // namespace platform
