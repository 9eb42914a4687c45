// The RR corrections on the archive: "Faktura korygująca" on the purchase list turns the
// selected purchase or RR document into a new correction on the issue tab, and the sub-page
// "Korygujące RR" lists the stored corrections (list 9) to move, sort, filter, search,
// annotate and delete.

#include "mainwindow/archive/ArchivePage.h"

#include "ui_ArchivePage.h"

#include "core/messages/Messages.h"
#include "core/messages/Questions.h"
#include "documents/corrections/InvoiceRRCorrection.h"
#include "documents/corrections/RrCorrectionRemoval.h"
#include "mainwindow/MainWindowLog.h"
#include "mainwindow/columns/GridColumns.h"
#include "mainwindow/listview/DocumentListView.h"
#include "mainwindow/issue/IIssueTab.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/sorting/Sorting.h"
#include "platform/firebird/Dataset.h"
#include "platform/widgets/DataGrid.h"


namespace {

constexpr int kRrCorrectionList = 9;
constexpr int kPurchaseSubPage = 3;
constexpr int kNoSelection = 89;
constexpr int kDeleteFailed = 127;
constexpr int kDeleteQuestion = 5;
const QString kNumberColumn = QStringLiteral("NR_F_KORYG");

platform::Dataset* rowsOf(const platform::DataGrid* grid) { return grid ? grid->dataset() : nullptr; }

bool hasCurrent(const platform::Dataset* rows) { return rows && rows->isOpen() && rows->hasCurrentRow(); }

}  // namespace

void ArchivePage::wireRrCorrections() {
  connect(ui->btnCorrectionRR, &QAbstractButton::clicked, this, &ArchivePage::btnCorrectionRRClick);
  DocumentListView* view = ui->lvKorygujaceRR;
  connect(view, &DocumentListView::moveClicked, this, [this](DocumentListView::Move move) {
    switch (move) {
      case DocumentListView::Move::First: btnKorygujaceRRFirstClick(); break;
      case DocumentListView::Move::Prior: btnKorygujaceRRPriorClick(); break;
      case DocumentListView::Move::Next: btnKorygujaceRRNextClick(); break;
      case DocumentListView::Move::Last: btnKorygujaceRRLastClick(); break;
    }
  });
  connect(view, &DocumentListView::deleteClicked, this, &ArchivePage::btnKorygujaceRRDeleteClick);
  connect(view, &DocumentListView::refreshClicked, this, &ArchivePage::btnKorygujaceRRRefreshClick);
  // Code that ticks the filter box runs its handler too, as a click would.
  connect(view, &DocumentListView::filterSwitched, this, &ArchivePage::chkFiltrujKorygujaceRRClick);
  // The clear button has emptied the text already; the search runs as for any other change.
  connect(view, &DocumentListView::searchChanged, this, &ArchivePage::gbSearchKorygRRClick);
  connect(view, &DocumentListView::deleteKeyPressed, this, [this] { dbgrdKorygujaceRRKeyDown(Qt::Key_Delete); });
  connect(view, &DocumentListView::titleClicked, this, &ArchivePage::dbgrdKorygujaceRRTitleClick);
  // The period box stays enabled: it chooses the dates the filter applies once on.
  view->enableFilterControls(view->filterSwitch()->isChecked(), false);
}

// ---------------------------------------------------------------- a correction from the purchase list

void ArchivePage::btnCorrectionRRClick() {
  platform::DataGrid* grid = platform::DataGrid::of(ui->lvZakupowe->grid());
  platform::Dataset* rows = rowsOf(grid);
  // The selection is checked as "Popraw dokument" checks it: one document while the user drives.
  const int selected = grid ? grid->selectedCount() : 0;
  if (!hasCurrent(rows) || selected == 0 || (model_.interactiveMode && selected > 1)) {
    showMessageById(kNoSelection);
    return;
  }
  const QString number = rows->asString(QStringLiteral("NR_LUMENO"));
  const int kind = int(rows->asInteger(QStringLiteral("RODZAJ")));
  // Nothing reopened (the reason was shown): no correction of a document the tab does not hold.
  if (!model_.issueTab || !model_.issueTab->reopenStoredDocument(kPurchaseSubPage, number, model_.interactiveMode))
    return;
  model_.issueTab->turnIntoRrCorrection(number, kind);
}

// ---------------------------------------------------------------- the list of RR corrections

void ArchivePage::dbgrdKorygujaceRRKeyDown(int key) {
  if (key != Qt::Key_Delete) return;
  if (platform::DataGrid* grid = platform::DataGrid::of(ui->lvKorygujaceRR->grid())) grid->selectCurrentRow();
  btnKorygujaceRRDeleteClick();
}

void ArchivePage::dbgrdKorygujaceRRTitleClick(int column) {
  platform::DataGrid* grid = platform::DataGrid::of(ui->lvKorygujaceRR->grid());
  if (!grid || !model_.sorting) return;
  grid->boldColumnTitle(column);
  // The list's preferences are its sort configuration as well: one order serves both.
  model_.sorting->getPreferences(kRrCorrectionList).setOrder(GridColumns::fieldOfSection(ui->lvKorygujaceRR->grid(), column));
  refreshListGrid(model_, kRrCorrectionList, ui->lvKorygujaceRR->grid());
}

void ArchivePage::btnKorygujaceRRFirstClick() {
  if (platform::DataGrid* grid = platform::DataGrid::of(ui->lvKorygujaceRR->grid())) grid->selectFirstRow();
}
void ArchivePage::btnKorygujaceRRPriorClick() {
  if (platform::DataGrid* grid = platform::DataGrid::of(ui->lvKorygujaceRR->grid())) grid->selectPriorRow();
}
void ArchivePage::btnKorygujaceRRNextClick() {
  if (platform::DataGrid* grid = platform::DataGrid::of(ui->lvKorygujaceRR->grid())) grid->selectNextRow();
}
void ArchivePage::btnKorygujaceRRLastClick() {
  if (platform::DataGrid* grid = platform::DataGrid::of(ui->lvKorygujaceRR->grid())) grid->selectLastRow();
}

void ArchivePage::btnKorygujaceRRDeleteClick() {
  platform::DataGrid* grid = platform::DataGrid::of(ui->lvKorygujaceRR->grid());
  platform::Dataset* rows = rowsOf(grid);
  if (!hasCurrent(rows) || grid->selectedCount() == 0) {
    showMessageById(kNoSelection);
    return;
  }
  if (!askConfirmation(kDeleteQuestion, unsigned(grid->selectedCount()))) return;
  bool allDeleted = false;
  try {
    // Each correction goes with its items or stays whole; the ones before a failure stay deleted.
    const QList<platform::RowKey> keys = rows->selectedKeys();
    for (int i = 0; i < keys.size(); ++i) {
      if (!rows->gotoKey(keys[i])) continue;
      const QString number = rows->asString(kNumberColumn);
      if (keys.size() > 1 && i == keys.size() - 1) grid->clearSelection();
      deleteRrCorrection(number);
    }
    allDeleted = true;
  } catch (const std::exception& e) {
    logMainWindowError(model_.logging, "btnKorygujaceRRDeleteClick", __LINE__, e);
    showMessageById(kDeleteFailed);
  }
  // Also after a failure: the list shows no correction that is gone. The list is read anew
  // from its statement, as the rows went by statements of their own and not through it.
  refreshListGrid(model_, kRrCorrectionList, ui->lvKorygujaceRR->grid());
  grid->clearSelection();
  grid->selectCurrentRow();
  ui->lvKorygujaceRR->grid()->viewport()->update();
  if (allDeleted) rollBackRrCorrectionNumbers();
}

void ArchivePage::btnKorygujaceRRRefreshClick() {
  platform::DataGrid* grid = platform::DataGrid::of(ui->lvKorygujaceRR->grid());
  platform::Dataset* rows = rowsOf(grid);
  if (!rows) return;
  const QString number = hasCurrent(rows) ? rows->asString(kNumberColumn) : QString();
  refreshListGrid(model_, kRrCorrectionList, ui->lvKorygujaceRR->grid());
  // A correction no longer listed leaves the list where the reload put it.
  // Back on it, it alone is selected, as the reload selected only the row it stood on.
  if (InvoiceRRCorrection::locateInList(number, false)) grid->clearSelection();
  grid->selectCurrentRow();
}

void ArchivePage::chkFiltrujKorygujaceRRClick() {
  const bool on = ui->lvKorygujaceRR->filterSwitch()->isChecked();
  if (model_.sorting) model_.sorting->getPreferences(kRrCorrectionList).setFilterOn(on);
  // The period box stays enabled: it chooses the dates the filter applies once on.
  ui->lvKorygujaceRR->enableFilterControls(on, false);
  refreshListGrid(model_, kRrCorrectionList, ui->lvKorygujaceRR->grid());
  if (platform::DataGrid* grid = platform::DataGrid::of(ui->lvKorygujaceRR->grid())) grid->selectCurrentRow();
}

void ArchivePage::gbSearchKorygRRClick() {
  if (!model_.sorting) return;
  FilterPreferences& preferences = model_.sorting->getPreferences(kRrCorrectionList);
  preferences.setSearchText(ui->lvKorygujaceRR->searchText());
  preferences.setSearchMode(ui->lvKorygujaceRR->searchMode());
  refreshListGrid(model_, kRrCorrectionList, ui->lvKorygujaceRR->grid());
}

void ArchivePage::btnCleanSearchKorygRRClick() {
  ui->lvKorygujaceRR->clearSearchText();
  gbSearchKorygRRClick();
}
