// Reopening a stored document or a stored service order into the issue tab: the frame
// around the loading steps (what is kept before, the preparation, the ending and the
// failures). The steps and their order per kind are StoredDocumentLoader's and
// ReopenSteps'.

#include "mainwindow/issue/IssuePage.h"

#include "ui_IssuePage.h"

#include "core/messages/Messages.h"
#include "documents/items/IDocumentItems.h"
#include "records/classification/CodeTables.h"
#include "mainwindow/MainWindowLog.h"
#include "mainwindow/issue/ItemsBatch.h"
#include "mainwindow/issue/StoredDocumentLoader.h"
#include "mainwindow/model/IMainFrame.h"
#include "mainwindow/model/MainWindowModel.h"
#include "platform/util/ScopeExit.h"


#include <functional>

namespace {

constexpr int kNoDocumentChosen = 89;
constexpr int kInvoiceKind = 0;
constexpr int kLoadFailed = 126;

}  // namespace

bool IssuePage::runReopen(const char* method, bool interactive, const std::function<bool()>& load) {
  const bool wasInteractive = model_.interactiveMode;
  model_.interactiveMode = interactive;
  const platform::ScopeExit modeBack([this, wasInteractive] { model_.interactiveMode = wasInteractive; });
  try {
    // false: stopped before the tab was changed (the reason was shown); nothing to undo.
    return load();
  } catch (const ReopenAbandoned&) {
    // The reason was shown by the search that did not find the document.
  } catch (const std::exception& e) {
    logMainWindowError(model_.logging, method, __LINE__, e);
    showMessageById(kLoadFailed);
  }
  abandonReopen();
  return false;
}

bool IssuePage::reopenStoredDocument(int subTab, const QString& number, bool interactive) {
  const reopensteps::KindPlan* plan = reopensteps::planForSubTab(subTab);
  // Correcting notes and cash receipts are no documents of the tab.
  if (!plan || !model_.wystawItems || !model_.correctedItems) return false;
  if (number.trimmed().isEmpty()) {
    showMessageById(kNoDocumentChosen);
    return false;
  }
  return runReopen("btnWczytajFaktureClick", interactive, [&] {
    // The tab's own settings are those it had before the first of several reopenings.
    if (!model_.wystawItems->isFromArchive()) keepWystawSettings();
    setIssueDateLock(false);
    StoredDocumentLoader loader(*this, *plan, interactive);
    ui->ComboZlecenie->hide();
    ui->checkProforma->setChecked(false);
    btnNowaClick();
    // The steps fill and confirm the items more than once: the grid follows once, at the
    // end. The batch begins on the emptied list, so it moves no row back at its end: the
    // confirmation leaves the current row where its recalculation ends, as on its own.
    const auto batch = itemsBatch(*model_.wystawItems);
    ui->chkDodatkowy->setChecked(true);
    ui->GroupBox9->setEnabled(true);
    model_.wystawItems->setFromArchive(true);
    if (!loader.find(number)) throw ReopenAbandoned();
    loader.runSteps();

    applyWystawKindSettings();
    if (interactive) {
      model_.loadedNumber = ui->edtWystawNumerDokumentu->text();
      ui->PageControl2->setTabVisible(ui->PageControl2->indexOf(ui->TabSheet22), false);
      ui->GroupBox9->setEnabled(true);
      ui->PageControl2->setCurrentIndex(0);
      cbbWystawPaymentDateChange();
      bringIssueTabUp();
    }
    setPreviousAdvances(loader.paidBefore());
    btnPotwierdzPozClick();
    return true;
  });
}

void IssuePage::finishOrderLoad(bool interactive) {
  applyWystawKindSettings();
  if (!interactive) return;
  updatePaidAndRemaining();
  cbbWystawPaymentDateChange();
  btnPotwierdzPozClick();
  bringIssueTabUp();
}

bool IssuePage::reopenServiceOrder(const QString& number, bool interactive) {
  if (!model_.wystawItems) return false;
  // An empty list gives no number: nothing happens.
  if (number.trimmed().isEmpty()) return false;
  return runReopen("btnLoadZlecenieClick", interactive, [&] {
    StoredDocumentLoader loader(*this, reopensteps::serviceOrderPlan(), interactive);
    // An order no longer stored is told (58) and the tab stays as the user left it.
    if (!loader.find(number)) return false;
    if (!model_.wystawItems->isFromArchive()) keepWystawSettings();
    btnNowaClick();
    ui->TypLumeno->hide();
    ui->checkProforma->setChecked(false);
    ui->GroupBox9->setEnabled(false);
    model_.wystawItems->setFromArchive(true);
    ui->chkDodatkowy->setChecked(true);
    loader.runSteps();
    finishOrderLoad(interactive);
    // A batch outputs the order as loaded; the item events come back for the next edit.
    if (!interactive) model_.wystawItems->setChangeEventsEnabled(true);
    return true;
  });
}

bool IssuePage::issueInvoiceFromServiceOrder(const QString& number, bool interactive) {
  if (!model_.wystawItems || number.trimmed().isEmpty()) return false;
  return runReopen("SpeedButton112Click", interactive, [&] {
    StoredDocumentLoader loader(*this, reopensteps::invoiceFromOrderPlan(), interactive);
    // A new invoice: its own number and dates from "Nowy", not the order's.
    setWystawRodzaj(documentTypeName(kInvoiceKind));
    btnNowaClick();
    ui->TypLumeno->hide();
    ui->checkProforma->setChecked(false);
    model_.wystawItems->setFromArchive(false);
    // An order no longer stored is told (58); the tab keeps the new empty invoice.
    if (!loader.find(number)) return false;
    loader.runSteps();
    finishOrderLoad(interactive);
    model_.wystawItems->setChangeEventsEnabled(true);
    btnPotwierdzPozClick();
    return true;
  });
}

void IssuePage::abandonReopen() {
  try {
    model_.wystawItems->setChangeEventsEnabled(true);
    // Still marked as loaded from a stored document, "Nowy" puts the tab's own settings back.
    btnNowaClick();
  } catch (const std::exception& e) {
    logMainWindowError(model_.logging, "btnWczytajFaktureClick", __LINE__, e);
  }
}

void IssuePage::bringIssueTabUp() {
  if (model_.frame) model_.frame->bringIssueTabUp();
}
