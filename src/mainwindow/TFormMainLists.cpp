// The frame's operations on the list of the shown page: the selection check and the reload
// that keeps the current row, and the toolbar's envelopes.
#include "mainwindow/TFormMain.h"

#include "ui_TFormMain.h"

#include "core/messages/Messages.h"
#include "mainwindow/archive/ArchiveEnvelopes.h"
#include "mainwindow/archive/ArchivePage.h"
#include "mainwindow/archive/IArchiveDialogs.h"
#include "mainwindow/issue/IIssueTab.h"
#include "platform/firebird/Dataset.h"
#include "platform/widgets/DataGrid.h"

#include <QTableView>

namespace {

// The list of a page besides the archive: its grid, the message for no selected row and
// the handler of its refresh button.
struct PageList {
  int page;
  const char* grid;
  int noSelectionMessage;
  const char* refreshHandler;
};

const PageList kPageLists[] = {
    {TFormMain::PageSprzedawcy, "DBGrid_Sprzedawcy", 116, "btnRefreshSprzedawcow"},
    {TFormMain::PageNabywcy, "DBGrid_Kontrahenci", 116, "btnRefreshNabycow"},
    {TFormMain::PageTowary, "DBGrid_Towary", 39, "btnRefreshTowary"},
    {TFormMain::PageZlecenia, "dbgrdArchiwum20", 147, "btnZleceniaRefresh"},
};

const PageList* pageListOf(int page) {
  for (const PageList& list : kPageLists)
    if (list.page == page) return &list;
  return nullptr;
}

}  // namespace

bool TFormMain::checkGridSelection(bool markCurrent) {
  const int shown = ui->ZakladkaMain->currentIndex();
  if (shown == PageArchiwum) return archivePage_->checkGridSelection(markCurrent);
  const PageList* list = pageListOf(shown);
  if (!list) return false;
  platform::DataGrid* grid = platform::DataGrid::of(findChild<QTableView*>(QLatin1String(list->grid)));
  if (grid && markCurrent) grid->selectCurrentRow();
  if (grid && grid->selectedCount() > 0) return true;
  showMessageById(list->noSelectionMessage);
  return false;
}

void TFormMain::refreshShownList() {
  const int shown = ui->ZakladkaMain->currentIndex();
  if (shown == PageArchiwum) {
    archivePage_->refreshShownList();
    return;
  }
  const PageList* list = pageListOf(shown);
  platform::DataGrid* grid = list ? platform::DataGrid::of(findChild<QTableView*>(QLatin1String(list->grid))) : nullptr;
  platform::Dataset* rows = grid ? grid->dataset() : nullptr;
  if (!rows) return;
  const platform::Dataset::Bookmark kept = rows->bookmark();
  handlers_.run(QLatin1String(list->refreshHandler));
  if (rows->isOpen() && rows->bookmarkValid(kept)) rows->gotoBookmark(kept);
}

void TFormMain::btnMainKopertyClick() {
  const int shown = ui->ZakladkaMain->currentIndex();
  if (shown == PageArchiwum && archivePage_->printEnvelopesOfShownList()) return;
  if (shown == PageZlecenia) {
    printEnvelopes(findChild<QTableView*>(QStringLiteral("dbgrdArchiwum20")), QStringLiteral("NR_LUMENO"),
                   archivePage_->dialogs());
    return;
  }
  // Elsewhere the envelope starts from the issue tab's seller, purchaser and group.
  archivePage_->dialogs().envelope(model_.issueTab->sellerText(), model_.issueTab->purchaserText(),
                                   model_.issueTab->purchaserGroupText());
}
