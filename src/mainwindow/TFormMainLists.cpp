// The frame's operations on the list of the shown page: the selection check and the reload
// that keeps the current row, and the toolbar's envelopes.
#include "mainwindow/TFormMain.h"

#include "ui_TFormMain.h"

#include "mainwindow/MainPage.h"

#include "mainwindow/archive/ArchiveEnvelopes.h"
#include "mainwindow/archive/ArchivePage.h"
#include "mainwindow/archive/IArchiveDialogs.h"
#include "mainwindow/issue/IIssueTab.h"
#include "mainwindow/orders/OrdersPage.h"

// Each page answers for its own list.
bool TFormMain::checkGridSelection(bool markCurrent) {
  MainPage* shown = shownPage();
  return shown && shown->checkGridSelection(markCurrent);
}

void TFormMain::refreshShownList() {
  if (MainPage* shown = shownPage()) shown->refreshShownList();
}

MainPage* TFormMain::shownPage() const {
  const int shown = ui->ZakladkaMain->currentIndex();
  return shown >= 0 && shown < PageCount ? pages_[std::size_t(shown)] : nullptr;
}

void TFormMain::btnMainKopertyClick() {
  const int shown = ui->ZakladkaMain->currentIndex();
  if (shown == PageArchiwum && archivePage_->printEnvelopesOfShownList()) return;
  if (shown == PageZlecenia) {
    printEnvelopes(ordersPage_->ordersGrid(), QStringLiteral("NR_LUMENO"), archivePage_->dialogs());
    return;
  }
  // Elsewhere the envelope starts from the issue tab's seller, purchaser and group.
  archivePage_->dialogs().envelope(model_.issueTab->sellerText(), model_.issueTab->purchaserText(),
                                   model_.issueTab->purchaserGroupText());
}
