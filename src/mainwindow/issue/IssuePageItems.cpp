// Ware selection and the items grid of the issue tab.

#include "mainwindow/issue/IssuePage.h"

#include "ui_IssuePage.h"

#include "core/errors/Errors.h"
#include "core/messages/Messages.h"
#include "core/messages/Questions.h"
#include "documents/items/IDocumentItems.h"
#include "documents/items/ItemRows.h"
#include "documents/parts/DecimalPlaces.h"
#include "mainwindow/MainWindowLog.h"
#include "mainwindow/commands/CommandTable.h"
#include "mainwindow/issue/IIssueDialogs.h"
#include "mainwindow/model/MainWindowModel.h"
#include "platform/firebird/Dataset.h"
#include "records/wares/Ware.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>

namespace {

constexpr int kCannotModifyAdvanceItems = 57;
constexpr int kCorrectionKeepsItems = 124;
constexpr int kNotOnCorrection = 125;

// A row just appended and not yet posted counts as being edited too, so callers cancel or post it
// like a changed one.
bool isEditing(const platform::Dataset& rows) {
  return rows.state() == platform::DatasetState::Edit || rows.state() == platform::DatasetState::Insert;
}

}  // namespace

void IssuePage::cbbWystawGrupyTowarowChange() {
  Ware::fillComboBox(ui->cbbWystawTowary, groupChosen(0, ui->cbbWystawGrupyTowarow), false);
}

// An empty box returns before any load. Otherwise the ware is loaded by the shown text only to
// build the tooltip; the document's items are not touched.
void IssuePage::cbbWystawTowaryChange() {
  const QString ident = ui->cbbWystawTowary->currentText();
  if (ident.isEmpty()) return;
  Ware ware;
  if (ware.load(ident, false)) ui->cbbWystawTowary->setToolTip(ware.getNameAndPrice(getDecimalPlaces()));
}

void IssuePage::cbbWystawTowaryKeyDown(QKeyEvent* key) {
  if (isEnter(key))
    btnEdytujTowarWystawClick();
  else if (key->key() == Qt::Key_Insert)
    btnDodajTowarClick();
}

// The guard comes first, so a refused document is neither changed nor confirmed. The ware is
// passed by the text in the box, and the confirmation then brings the totals up to date.
void IssuePage::btnDodajTowarClick() {
  if (!canModifyItems()) {
    showMessageById(kCannotModifyAdvanceItems);
    return;
  }
  if (IDocumentItems* list = items()) list->addWare(ui->cbbWystawTowary->currentText());
  btnPotwierdzPozClick();
}

void IssuePage::btnSzukajTowaryWystawClick() {
  IDocumentItems* list = items();
  if (model_.issueDialogs && list && model_.issueDialogs->findWares(*list, priceBasis())) {
    // Wares may have been added or edited in the search window.
    commands_.run(Command::cbDomyslnyTowar);
    Ware::fillComboBox(ui->cbbWystawTowary, ui->cbbWystawGrupyTowarow->currentText(), false);
  }
  // Runs even when the search reported nothing, so the items are confirmed whichever way the
  // window was left.
  btnPotwierdzPozClick();
}

void IssuePage::btnEdytujTowarWystawClick() {
  try {
    QString ident = ui->cbbWystawTowary->currentText();
    if (model_.issueDialogs && model_.issueDialogs->editWare(priceBasis(), ident)) refreshTowary(ident);
  } catch (const std::exception& e) {
    logMainWindowError(model_.logging, "btnEdytujTowarWystawClick", __LINE__, e);
  }
}

void IssuePage::btnDodajPozClick() {
  if (!canModifyItems()) {
    showMessageById(kCannotModifyAdvanceItems);
    return;
  }
  if (IDocumentItems* list = items()) list->addEmptyItem();
  btnPotwierdzPozClick();
}

// Cell editors are children of the grid's viewport, so focus on the grid itself gives false and
// only an open editor gives true.
bool IssuePage::cellEditorHasFocus() const {
  const QWidget* focus = QApplication::focusWidget();
  return focus && ui->DBGrid_Pozycje->viewport()->isAncestorOf(focus);
}

// Only rows selected across all their columns are returned, as zero-based grid positions; a single
// marked cell yields nothing.
QList<int> IssuePage::selectedItemRows() const {
  QList<int> rows;
  if (const QItemSelectionModel* selection = ui->DBGrid_Pozycje->selectionModel())
    for (const QModelIndex& row : selection->selectedRows()) rows << row.row();
  return rows;
}

// Refused changes are told to the user, while a missing list or closed dataset gives null
// silently. A non-null result also proves that items() exists, which is why the callers use the
// list without checking it.
platform::Dataset* IssuePage::changeableItemRows() {
  if (!canModifyItems()) {
    showMessageById(kCannotModifyAdvanceItems);
    return nullptr;
  }
  platform::Dataset* rows = items() ? items()->getDataSet() : nullptr;
  return rows && rows->isOpen() ? rows : nullptr;
}

void IssuePage::btnUsunPozClick() {
  platform::Dataset* rows = changeableItemRows();
  if (!rows) return;
  IDocumentItems* list = items();
  if (list->getDocumentType().correction != 0) {
    // A correction keeps every item of the corrected document: the quantity goes to 0.
    showMessageById(kCorrectionKeepsItems);
    if (!rows->isEmpty()) {
      // A row already being edited is not reopened, so values typed into it stay and are posted
      // along with the zero quantity.
      if (!isEditing(*rows)) rows->edit();
      rows->setValue(QStringLiteral("ILOSC"), 0.0);
    }
    btnPotwierdzPozClick();
    return;
  }
  if (rows->isEmpty()) return;
  const QList<int> selected = selectedItemRows();
  if (askConfirmation(5, unsigned(selected.size()))) {
    // Nothing in this method switches the events on again: that is left to the confirmation at the
    // end, so no path from here may return before it.
    list->setChangeEventsEnabled(false);
    try {
      // Unposted typing is dropped before the deletion, whereas moving a row posts it.
      if (isEditing(*rows)) rows->cancel();
      deleteItemRows(*rows, selected);
    } catch (const std::exception& e) {
      logMainWindowError(model_.logging, "btnUsunPozClick", __LINE__, e);
    }
    // The selection holds positions, which after a deletion would mark other rows.
    ui->DBGrid_Pozycje->clearSelection();
  }
  btnPotwierdzPozClick();
}

// Swaps the current row with its neighbour; step is -1 for up and 1 for down.
void IssuePage::moveCurrentItem(int step) {
  platform::Dataset* rows = changeableItemRows();
  if (!rows) return;
  IDocumentItems* list = items();
  if (list->getDocumentType().correction != 0) {
    showMessageById(kNotOnCorrection);
    return;
  }
  const int from = rows->recNo();
  const int to = from + step;
  // Positions count from zero: with 3 rows, moving row 2 down gives 3 and moving row 0 up gives
  // -1, and both stop here, before the events are switched off.
  if (from < 0 || to < 0 || to >= rows->recordCount()) return;
  list->setChangeEventsEnabled(false);
  try {
    // The exchange works on posted rows, so a pending edit is stored first and moves with its row.
    if (isEditing(*rows)) rows->post();
    exchangeItemRows(*rows, from, to);
  } catch (const std::exception& e) {
    // The error ends here so that the confirmation below still runs and the item events do not
    // stay off.
    logMainWindowError(model_.logging, step < 0 ? "btnMoveUpClick" : "btnMoveDownClick", __LINE__, e);
  }
  btnPotwierdzPozClick();
}

void IssuePage::btnMoveUpClick() { moveCurrentItem(-1); }

void IssuePage::btnMoveDownClick() { moveCurrentItem(1); }

void IssuePage::DBGrid_PozycjeKeyDown(QKeyEvent* key) {
  IDocumentItems* list = items();
  platform::Dataset* rows = list ? list->getDataSet() : nullptr;
  if (!rows || !rows->isOpen()) return;
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // An empty grid has no row to open, and a row already in edit is left as it is.
      if (!rows->isEmpty() && !isEditing(*rows)) rows->edit();
      break;
    case Qt::Key_Escape:
      if (isEditing(*rows)) rows->cancel();
      break;
    case Qt::Key_Delete:
      // Delete in a cell being typed edits the text; on the grid it removes the items.
      if (!cellEditorHasFocus()) btnUsunPozClick();
      break;
    default:
      break;
  }
}

// Insert adds the ware chosen in the box, not an empty item, and acts when the key is released.
void IssuePage::DBGrid_PozycjeKeyUp(QKeyEvent* key) {
  if (key->key() == Qt::Key_Insert) btnDodajTowarClick();
}
