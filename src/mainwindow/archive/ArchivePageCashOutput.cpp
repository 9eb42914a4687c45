// Output of the selected cash receipts straight through their document class: preview, print,
// PDF, and e-mail when all of them pay invoices of one seller.
#include "mainwindow/archive/ArchivePage.h"

#include "core/messages/Messages.h"
#include "documents/archive/ArchiveOutput.h"
#include "documents/archive/ArchiveTabs.h"
#include "documents/cash/CashRegisterReceipt.h"
#include "mainwindow/issue/IIssueTab.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/output/StoredReportOutput.h"
#include "platform/firebird/Dataset.h"
#include "platform/util/ScopeExit.h"

namespace {

constexpr int kNoDocument = 89;
constexpr int kSeveralSellers = 143;

StoredReport loadReceipt(const QString& id) {
  auto receipt = std::make_unique<CashRegisterReceipt>();
  if (!receipt->load(id.trimmed(), true)) return {};
  Vendor* seller = receipt->getVendor();
  Purchaser* payer = receipt->getPurchaser();
  return StoredReport{std::move(receipt), seller, payer};
}

}  // namespace

void ArchivePage::outputCashReceipts(OutputMode mode) {
  const QStringList selected = selectedNumbers(archivetab::CashReceipts);
  platform::Dataset* rows = currentRowOf(archivetab::CashReceipts);

  if (mode == OutputMode::Mail) {
    if (selected.isEmpty() || !rows) {
      showMessageById(kNoDocument);
      return;
    }
    // The receipts are mailed as their invoices' seller: one seller for all, or none is sent.
    bool purchasersDiffer = false;
    if (!selectedInvoicesShareSeller(selectedValues(archivetab::CashReceipts, "FAKTURA"), purchasersDiffer)) {
      showMessageById(kSeveralSellers);
      return;
    }
    mailStoredReports(window(), model_, mailSettingsDialog(), selected, purchasersDiffer, loadReceipt);
    return;
  }

  // Whatever a printout does to the issue tab's number field, the user finds their number back.
  IIssueTab* issueTab = model_.issueTab;
  const QString number = issueTab ? issueTab->documentNumberText() : QString();
  const platform::ScopeExit putBack([issueTab, &number] {
    if (issueTab) issueTab->setDocumentNumberText(number);
  });
  // A preview shows the current receipt even when none is selected.
  if (!rows || (selected.isEmpty() && mode != OutputMode::Preview)) {
    showMessageById(kNoDocument);
    return;
  }
  prepareStoredReports(mode, rows->asString(QStringLiteral("ID")).trimmed(), selected, loadReceipt);
}
