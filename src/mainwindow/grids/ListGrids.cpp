/*
 * Gives the lists their note editor and lets documents and orders be opened from a row.
 * installOnPage picks grids by object name, and installList hooks the viewport for clicks and,
 * where Enter reopens a document, the grid for keys. eventFilter sends those events on: a click in
 * the note column and the note button both end in editNote, which reloads the list on the same
 * record after a change. Opening goes through the command table, and openHistoryOrder first places
 * the orders list on the chosen order.
 */
#include "mainwindow/grids/ListGrids.h"

#include "core/colors/MemoBox.h"
#include "core/forms/TFormMemoBox.h"
#include "core/messages/Messages.h"
#include "documents/order/Zlecenie.h"
#include "mainwindow/MainWindowLog.h"
#include "mainwindow/commands/CommandTable.h"
#include "mainwindow/grids/ListNotes.h"
#include "mainwindow/model/MainWindowModel.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/DatasetModel.h"
#include "platform/widgets/DataGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTableView>

namespace {

const QString kNoteColumn = QStringLiteral("NOTATKA");
const QString kOrdersList = QStringLiteral("dbgrdArchiwum20");

// Every page control between the widget and its window shows the page that holds it.
bool onShownPages(const QWidget* widget) {
  // Climbs to the window and fails at the first stack showing another page, so a grid on the
  // current inner page of a hidden outer page does not count as shown.
  for (const QWidget* child = widget; child && child->parentWidget(); child = child->parentWidget())
    if (const auto* stack = qobject_cast<const QStackedWidget*>(child->parentWidget()))
      if (stack->currentWidget() != child) return false;
  return true;
}

// The first untitled column of the grid in the order the user sees the columns (the fields
// the grid does not show left out); -1 when there is none or when it is the first column,
// which never holds the note.
int firstUntitledColumn(const QTableView* grid) {
  const QHeaderView* header = grid->horizontalHeader();
  const QAbstractItemModel* model = grid->model();
  if (!model) return -1;
  int position = 0;
  for (int visual = 0; visual < header->count(); ++visual) {
    // Users can move columns, so the screen position has to be translated into the model's column
    // number.
    const int column = header->logicalIndex(visual);
    if (header->isSectionHidden(column)) continue;
    // The search ends at the first untitled column. With visible captions "NR", "" it returns the
    // second column; with "", "NR", "" it returns -1, although another untitled one follows.
    if (model->headerData(column, Qt::Horizontal).toString().isEmpty()) return position > 0 ? column : -1;
    ++position;
  }
  return -1;
}

// Qt reports the main key as Key_Return and the keypad's as Key_Enter.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Null when the view has no model or one that is not a DatasetModel.
platform::Dataset* datasetOf(const QTableView* view) {
  const auto* model = view ? qobject_cast<const platform::DatasetModel*>(view->model()) : nullptr;
  return model ? model->dataset() : nullptr;
}

}  // namespace

ListGrids::ListGrids(MainWindowModel& model, CommandTable& commands, QObject* parent)
    : QObject(parent), model_(model), commands_(commands) {
  static constexpr CommandBinding<ListGrids> kBindings[] = {{Command::sbtnNotatka1, &ListGrids::sbtnNotatka1Click}};
  static_assert(commands::bindsEveryCommandOf(CommandOwner::ListGrids, kBindings),
                "the note editor of the lists has its handler");
  commands_.bind(this, kBindings);
}

// ---------------------------------------------------------------- installing

void ListGrids::installOnPage(QWidget* page) {
  for (QTableView* grid : page->findChildren<QTableView*>()) {
    const QString name = grid->objectName();
    if (listNoteOf(name) || reopensOnEnter(name)) installList(grid);
  }
}

void ListGrids::installList(QTableView* grid) {
  if (!grid) return;
  // The note of a row shows as a picture in the untitled note column.
  if (listNoteOf(grid->objectName()))
    if (auto* fields = qobject_cast<platform::DatasetModel*>(grid->model()))
      fields->setColumnCaption(kNoteColumn, QString());
  // The caption above is set again on each call, but the hooks below only once: a second
  // connection would run the command twice for one double click.
  if (lists_.contains(grid)) return;
  lists_ << grid;
  // A table view gets its mouse events through the viewport and its keys on the view itself, hence
  // the two filters.
  grid->viewport()->installEventFilter(this);
  const QString name = grid->objectName();
  if (reopensOnEnter(name)) grid->installEventFilter(this);
  if (reopensOnDoubleClick(name))
    connect(grid, &QAbstractItemView::doubleClicked, this, [this] { commands_.run(Command::btnWczytajFakture); });
}

void ListGrids::installHistory(QTableView* history) {
  if (!history) return;
  connect(history, &QAbstractItemView::doubleClicked, this, [this, history] { openHistoryOrder(history); });
}

bool ListGrids::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    // A right button opens the list's menu; the note is the left button's.
    if (QTableView* grid = listOfViewport(watched); grid && mouse->button() == Qt::LeftButton)
      GridMouseUp(grid, mouse->position().toPoint());
  } else if (event->type() == QEvent::KeyRelease && lists_.contains(qobject_cast<QTableView*>(watched))) {
    // Only lists that reopen on Enter carry a filter on the grid itself, so other lists' keys do
    // not get here.
    InvoiceGridKeyUp(static_cast<QKeyEvent*>(event)->key());
  }
  // The event is not consumed, so the view still handles the release itself.
  return QObject::eventFilter(watched, event);
}

// Entries are QPointers that turn null when their grid is destroyed, so each is tested before use.
QTableView* ListGrids::listOfViewport(QObject* viewport) const {
  for (const QPointer<QTableView>& grid : lists_)
    if (grid && grid->viewport() == viewport) return grid;
  return nullptr;
}

QTableView* ListGrids::listNamed(const QString& name) const {
  for (const QPointer<QTableView>& grid : lists_)
    if (grid && grid->objectName() == name) return grid;
  return nullptr;
}

// Lists without a note are skipped. With none on the shown pages the result is null and the note
// button does nothing.
QTableView* ListGrids::shownList() const {
  for (const QPointer<QTableView>& grid : lists_)
    if (grid && listNoteOf(grid->objectName()) && onShownPages(grid)) return grid;
  return nullptr;
}

// ---------------------------------------------------------------- notes

void ListGrids::sbtnNotatka1Click() {
  if (QTableView* grid = shownList()) editNote(grid);
}

void ListGrids::editNote(QTableView* grid) {
  const std::optional<ListNote> note = listNoteOf(grid->objectName());
  platform::DataGrid* helper = platform::DataGrid::of(grid);
  if (!note || !helper) return;
  try {
    // Selecting first makes a row that is merely current count as chosen; the message then appears
    // only if there is really no row to work on.
    helper->selectCurrentRow();
    const platform::Dataset* rows = helper->dataset();
    if (!rows || !rows->isOpen() || !rows->hasCurrentRow() || helper->selectedCount() == 0) {
      showMessageById(note->noSelectionMessage);
      return;
    }
    const ReleasePtr<IMemoBox> editor = newMemoBox(grid, note->kind, note->keyColumn);
    // The list is reloaded only when the form reports true; otherwise rows and selection stay as
    // they are.
    if (showFormMemoBox(grid->window(), *editor)) refreshOnSameRow(grid);
  } catch (const std::exception& e) {
    // Exceptions end here because the callers are Qt slots and event filters, and Qt does not
    // support exceptions passing through its event loop.
    logMainWindowError(model_.logging, "sbtnNotatka1Click", __LINE__, e);
  }
}

void ListGrids::refreshOnSameRow(QTableView* grid) {
  platform::DataGrid* helper = platform::DataGrid::of(grid);
  platform::Dataset* rows = helper ? helper->dataset() : nullptr;
  if (!rows || !rows->isOpen()) return;
  // The key is taken before the refresh and identifies the record, not its position: if the record
  // moves from row 5 to row 6, row 6 becomes current.
  const platform::RowKey current = rows->currentKey();
  rows->refresh();
  if (current.isValid()) rows->gotoKey(current);
  helper->selectCurrentRow();
}

// ---------------------------------------------------------------- mouse, keys, histories

void ListGrids::GridMouseUp(QTableView* grid, const QPoint& at) {
  // A click drops the text typed so far for searching, wherever in the list it lands.
  model_.typedSearchText.clear();
  openNoteOnNoteColumn(grid, at);
}

bool ListGrids::openNoteOnNoteColumn(QTableView* grid, const QPoint& at) {
  const platform::DataGrid* helper = platform::DataGrid::of(grid);
  if (!helper) return false;
  const int column = firstUntitledColumn(grid);
  // Clicks outside the note column's data rows are ignored. The point only decides whether to
  // open: editNote works on the current row, not on the row under the mouse.
  if (column < 0 || !helper->isOverDataRows(column, at)) return false;
  editNote(grid);
  return true;
}

void ListGrids::InvoiceGridKeyUp(int key) {
  if (isEnter(key)) commands_.run(Command::btnWczytajFakture);
}

void ListGrids::openHistoryOrder(QTableView* history) {
  try {
    const platform::Dataset* rows = datasetOf(history);
    if (!rows || !rows->isOpen() || !rows->hasCurrentRow()) return;
    history->selectRow(rows->displayRecNo());
    // An order that cannot be located ends the method before the orders list's selection is
    // touched or the command runs.
    if (!zlecenie::locateInList(rows->asString(QStringLiteral("NR_LUMENO")), false)) return;
    // The orders tab previews the order at its list's current row, once that row is its
    // selection.
    if (QTableView* orders = listNamed(kOrdersList))
      if (platform::DataGrid* helper = platform::DataGrid::of(orders)) {
        // Cleared first, as the list allows several selected rows and only the located order
        // should remain selected.
        helper->clearSelection();
        helper->selectCurrentRow();
      }
    commands_.run(Command::SpeedButton99);
  } catch (const std::exception& e) {
    // Both histories share this method, so the grid's name decides which handler the log entry
    // mentions; a history with any other name is logged as the vehicles one.
    const bool repairs = history->objectName() == QLatin1String("dbgridRepairArchives");
    logMainWindowError(model_.logging, repairs ? "dbgridRepairArchivesDblClick" : "dbgridVehicleArchivesDblClick",
                       __LINE__, e);
  }
}
