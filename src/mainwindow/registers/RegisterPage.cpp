/*
 * Drives a register list from its buttons, keys, header and popup. A derived page fills Controls
 * and calls setUpRegister once; after that each event ends in a handler which reaches the rows
 * through grid() and list() and leaves the record family's part to virtual methods such as reopen
 * and removeCurrent. The handlers share one search that may still be waiting in search_: a refresh
 * or a new order runs it first, while clearing the field drops it. Commands on records work from
 * the grid's selection, and a delete or show/hide ends with refillAfterChange.
 */
#include "mainwindow/registers/RegisterPage.h"

#include "core/app/Weakmethods.h"
#include "core/grids/DBGrid.h"
#include "core/messages/Messages.h"
#include "core/messages/Questions.h"
#include "core/utils/Vclmethods.h"
#include "mainwindow/MainWindowLog.h"
#include "mainwindow/columns/GridColumns.h"
#include "mainwindow/commands/CommandTable.h"
#include "mainwindow/grids/GridBinding.h"
#include "mainwindow/grids/ListGrids.h"
#include "mainwindow/issue/IIssueTab.h"
#include "mainwindow/model/IMainFrame.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/registers/FoundRecords.h"
#include "mainwindow/registers/MergedSearch.h"
#include "mainwindow/registers/RegisterDialogs.h"
#include "platform/firebird/Dataset.h"
#include "platform/widgets/DataGrid.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>

namespace {

// Qt reports the main key as Key_Return and the one on the numeric keypad as Key_Enter.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

// ownDialogs_ is declared before dialogs_ and so is initialised first, which lets dialogs_ point
// at it. The search gets a callback and must not run it yet: runSearch calls the pure virtual
// reopen, which needs the derived page.
RegisterPage::RegisterPage(MainWindowModel& model, CommandTable& commands, QWidget* parent)
    : MainPage(model, commands, parent),
      ownDialogs_(std::make_unique<RegisterDialogs>(this, model)),
      dialogs_(ownDialogs_.get()),
      search_(new MergedSearch(this, [this] { runSearch(); })) {}

// Defined here because the header only declares IRegisterDialogs, and the unique_ptr needs the
// full type to delete it.
RegisterPage::~RegisterPage() = default;

// Buttons and the popup may be null and are then left out; grid, search and found are used
// unchecked and must be set. A second call would connect the buttons again, and one press of
// delete would then ask twice.
void RegisterPage::setUpRegister(const Controls& controls) {
  controls_ = controls;
  // Pointers to the virtual handlers still dispatch virtually, so addClick, editClick and
  // loadClick reach the derived page.
  const auto onClick = [this](QAbstractButton* button, void (RegisterPage::*handler)()) {
    if (!button) return;
    connect(button, &QAbstractButton::clicked, this, handler);
  };
  onClick(controls.first, &RegisterPage::firstClick);
  onClick(controls.prior, &RegisterPage::priorClick);
  onClick(controls.next, &RegisterPage::nextClick);
  onClick(controls.last, &RegisterPage::lastClick);
  onClick(controls.remove, &RegisterPage::deleteClick);
  onClick(controls.refresh, &RegisterPage::refreshClick);
  onClick(controls.clearSearch, &RegisterPage::clearSearchClick);
  onClick(controls.add, &RegisterPage::addClick);
  onClick(controls.edit, &RegisterPage::editClick);
  onClick(controls.load, &RegisterPage::loadClick);
  onClick(controls.showHide, &RegisterPage::showHideClick);
  // The note editor of every list comes with the shared grid handlers.
  if (controls.note) commands_.connect(controls.note, Command::sbtnNotatka1);
  // The grid's note column, mouse release and type-ahead reset are the behaviour every list
  // of the window shares.
  if (model_.listGrids) model_.listGrids->installOnPage(this);

  controls.search->installEventFilter(this);
  QTableView* view = controls.grid;
  view->installEventFilter(this);
  view->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(view, &QWidget::customContextMenuRequested, this, &RegisterPage::showPopup);
  connect(view, &QAbstractItemView::doubleClicked, this, [this] { editClick(); });
  connect(view->horizontalHeader(), &QHeaderView::sectionClicked, this, &RegisterPage::titleClick);
  // The header emits sectionClicked only while its sections are clickable, so sorting by a title
  // depends on this.
  view->horizontalHeader()->setSectionsClickable(true);
  // The note column is a narrow marker, narrower than the header's font-based minimum;
  // without a lower minimum the header widens it when the list is opened again (a
  // reconnect) and the column file would change with it.
  view->horizontalHeader()->setMinimumSectionSize(16);
}

// The list is bound before the drawing, because a page's bindDrawing may need the view's columns:
// the wares page hides one there and gives up when the view has no model.
void RegisterPage::bindData() {
  bindList(controls_.grid, controls_.dataSource);
  bindDrawing(controls_.grid);
}

void RegisterPage::bindDrawing(QTableView* view) { drawRemovedColumn(view, notePicture()); }

void RegisterPage::refreshShown() {
  refreshClick();
  focusControl(controls_.grid);
}

// ---------------------------------------------------------------- navigation and refresh

void RegisterPage::firstClick() {
  if (grid()) grid()->selectFirstRow();
}

void RegisterPage::priorClick() {
  if (grid()) grid()->selectPriorRow();
}

void RegisterPage::nextClick() {
  if (grid()) grid()->selectNextRow();
}

void RegisterPage::lastClick() {
  if (grid()) grid()->selectLastRow();
}

void RegisterPage::refreshShownList() {
  reloadKeepingRow(list(), [this] { refreshClick(); });
}

// The order matters. A waiting search runs first, so the found label belongs to the text in the
// field; the ident is read before reopen, which may move the current row; only then can the list
// go back to it and mark it. The reopen here leaves the found label alone.
void RegisterPage::refreshClick() {
  if (!list()) return;
  finishSearch();
  const QString ident = currentIdent();
  reopen(searchText());
  if (!ident.isEmpty()) returnAfterRefresh(ident);
  markCurrentSelected();
  afterRefresh();
}

// ---------------------------------------------------------------- search, type-ahead, order

void RegisterPage::searchKeyUp() { search_->request(); }

void RegisterPage::finishSearch() { search_->runPending(); }

// The count that reopen returns goes into the label together with the text it was made for.
void RegisterPage::runSearch() {
  const QString text = searchText();
  const int found = reopen(text);
  controls_.found->setText(foundRecordsText(found, text));
}

// A waiting search is dropped first, or it would run later and write a count into the label just
// cleared. Clearing the field from code releases no key, so it asks for no new search.
void RegisterPage::clearSearchClick() {
  search_->drop();
  controls_.search->clear();
  reopen(QString());
  controls_.found->clear();
}

// The column is a section of the view and is turned into a field name. That field must be set
// before reopen, which applies it.
void RegisterPage::titleClick(int column) {
  if (!grid()) return;
  finishSearch();
  grid()->boldColumnTitle(column);
  setSortColumn(GridColumns::fieldOfSection(controls_.grid, column));
  reopen(searchText());
}

// The current row is marked before the key acts, because the handlers check the selection with
// checkSelection(false) and would otherwise show their message for a row that is only current.
void RegisterPage::gridKeyDown(int key) {
  markCurrentSelected();
  if (isEnter(key))
    loadClick();
  else if (key == Qt::Key_Delete)
    deleteClick();
  else if (key == Qt::Key_F4)
    editClick();
}

// The typed text is kept in the model and grows with each key; an empty prefix means there is
// nothing to look for. The old selection is dropped before the move, so that a later command does
// not also take rows chosen before the typing.
void RegisterPage::gridKeyPress(QChar character) {
  const QString prefix = model_.typedSearchText.type(character, currentUtcDateTime());
  if (prefix.isEmpty()) return;
  if (grid()) grid()->clearSelection();
  locatePrefix(prefix);
  // The timer empties the text 2000 ms after the first key; a running one is left running.
  if (model_.frame) model_.frame->startTypeAheadWait();
}

// ---------------------------------------------------------------- delete and show/hide

void RegisterPage::deleteClick() {
  // An empty register is left without any message; a missing selection gets the page's message.
  if (registerIsEmpty() || !checkSelection(false)) return;
  platform::Dataset* rows = list();
  platform::DataGrid* helper = grid();
  if (!rows || !helper) return;
  const int count = helper->selectedCount();
  if (!askConfirmation(5, unsigned(count))) return;
  try {
    bool anyRemoved = false;
    if (count == 1) {
      anyRemoved = removeCurrent(rows);
    } else {
      // The keys are copied before the loop, so neither the removals nor the clearing of the
      // selection below changes what is still to be visited.
      const QList<platform::RowKey> keys = rows->selectedKeys();
      for (int i = 0; i < keys.size(); ++i) {
        // A row deleted meanwhile (by another user) is passed over.
        if (!rows->gotoKey(keys[i])) continue;
        if (i == keys.size() - 1) rows->clearSelection();
        if (removeCurrent(rows)) anyRemoved = true;
      }
    }
    if (!anyRemoved && reopenWhenNoneRemoved()) {
      rows->close();
      rows->open();
    }
    // After the delete just the row the list now stands on is marked.
    helper->clearSelection();
    markCurrentSelected();
  } catch (const std::exception& e) {
    logError("deleteClick", __LINE__, e);
    showMessageById(118);
  }
  // Runs after a caught error as well: if the second of three removals throws, the first record
  // may already be gone and the other boxes must follow.
  refillAfterChange();
}

void RegisterPage::showHideClick() {
  if (!checkSelection(false) || !grid()) return;
  // One value is worked out from the current row and written to all selected rows. With flags 0,
  // 1, 0 and the current row at 0, all three become 1; a mixed selection is made uniform, not
  // flipped row by row.
  grid()->setFlagOnSelectedRows(QStringLiteral("USUNIETY"), !currentRowHidden());
  refillAfterChange();
}

// ---------------------------------------------------------------- support

platform::Dataset* RegisterPage::list() const {
  // Null while the view has no grid helper, so callers check before use.
  platform::DataGrid* helper = grid();
  return helper ? helper->dataset() : nullptr;
}

platform::DataGrid* RegisterPage::grid() const { return platform::DataGrid::of(controls_.grid); }

// An empty result also covers a closed list, so refreshClick can skip the way back with one test.
QString RegisterPage::currentIdent() const {
  const platform::Dataset* rows = list();
  if (!rows || !rows->isOpen() || !rows->hasCurrentRow()) return {};
  return rows->asString(QStringLiteral("IDENT"));
}

bool RegisterPage::currentRowHidden() const {
  const platform::Dataset* rows = list();
  return rows && rows->isOpen() && rows->hasCurrentRow() && rows->asInteger(QStringLiteral("USUNIETY")) == 1;
}

bool RegisterPage::checkSelection(bool markCurrent) {
  if (markCurrent) markCurrentSelected();
  if (grid() && grid()->selectedCount() > 0) return true;
  showMessageById(noSelectionMessage());
  return false;
}

void RegisterPage::markCurrentSelected() {
  if (grid()) grid()->selectCurrentRow();
}

void RegisterPage::showIssueTab() {
  if (model_.frame) model_.frame->showIssueTabQuietly();
}

IIssueTab* RegisterPage::issueTab() const { return model_.issueTab; }

QString RegisterPage::searchText() const { return controls_.search->text(); }

// Without an issue tab the basis is 0.
int RegisterPage::priceBasis() const { return issueTab() ? issueTab()->priceBasis() : 0; }

void RegisterPage::logError(const char* method, int line, const std::exception& e) const {
  logMainWindowError(model_.logging, method, line, e);
}

// A failed copy does not stop the loop: if the second of three fails, message 54 names its ident,
// the third is still tried and message 55 stays away. A row that can no longer be found is passed
// over silently.
void RegisterPage::copySelectedRecords(const std::function<bool(const QString& ident)>& copyOne) {
  if (!checkSelection(false)) return;
  platform::Dataset* rows = list();
  bool allCopied = true;
  for (const platform::RowKey& key : rows->selectedKeys()) {
    if (!rows->gotoKey(key)) continue;
    const QString ident = currentIdent();
    if (copyOne(ident)) continue;
    showMessageById(54, ident);
    allCopied = false;
  }
  if (allCopied) showMessageById(55);
}

void RegisterPage::showPopup(const QPoint& at) {
  // A scroll area gives the menu position in viewport coordinates, so the viewport has to map it,
  // not the grid.
  if (controls_.popup) controls_.popup->exec(controls_.grid->viewport()->mapToGlobal(at));
}

// The search field is watched on key release, when its text already holds the new character, and
// the event still goes on to it. Grid keys that ran a command return true, so the view does not
// act on them too.
bool RegisterPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == controls_.search && event->type() == QEvent::KeyRelease) {
    searchKeyUp();
  } else if (watched == controls_.grid && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    gridKeyDown(key->key());
    if (isEnter(key->key()) || key->key() == Qt::Key_Delete || key->key() == Qt::Key_F4) return true;
    // A typed character is the type-ahead's, not the view's own keyboard search.
    const QString text = key->text();
    // A letter or a space goes to the type-ahead. Arrow keys carry no text and Backspace a control
    // character, so both stay with the view, as do combinations with Ctrl or Alt.
    if (!text.isEmpty() && text.at(0).isPrint() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      gridKeyPress(text.at(0));
      return true;
    }
  }
  return MainPage::eventFilter(watched, event);
}
