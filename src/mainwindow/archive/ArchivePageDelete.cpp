// Deleting on the archive: the delete button of every document sub-page removes the selected
// documents (each with its items, refused while another stored document depends on it) and
// steps the numbering back; the cash receipts' removes the selected receipts and lowers what
// their invoices count as paid by cash.
#include "mainwindow/archive/ArchivePage.h"

#include "ui_ArchivePage.h"

#include "core/messages/Messages.h"
#include "core/messages/Questions.h"
#include "documents/archive/ArchiveDeletion.h"
#include "documents/archive/ArchiveTabs.h"
#include "documents/cash/CashReceiptRemoval.h"
#include "mainwindow/archive/ArchiveSubTabs.h"
#include "mainwindow/commands/CommandTable.h"
#include "mainwindow/issue/IIssueTab.h"
#include "mainwindow/model/MainWindowModel.h"
#include "platform/firebird/Dataset.h"
#include "platform/widgets/DataGrid.h"
#include "records/numbering/Numeration.h"
#include "records/sellers/Vendor.h"

#include <QTableView>

namespace {

constexpr int kNoSelection = 89;
constexpr int kDeleteQuestion = 5;

// The document sub-pages whose delete removes stored documents.
constexpr int kDocumentSubTabs[] = {archivetab::Basic,    archivetab::Release,         archivetab::ProForma,
                                    archivetab::Purchase, archivetab::Corrections,     archivetab::Advance,
                                    archivetab::Export,   archivetab::CorrectingNotes, archivetab::Foreign};

// The values of the column in the selected rows of the list, in the order of the selection,
// once the user confirmed deleting them. Nothing selected: message 89; no: nothing.
QStringList confirmedSelection(QTableView* view, const char* column) {
  platform::DataGrid* grid = view ? platform::DataGrid::of(view) : nullptr;
  platform::Dataset* rows = grid ? grid->dataset() : nullptr;
  if (!rows || !rows->isOpen() || grid->selectedCount() == 0) {
    showMessageById(kNoSelection);
    return {};
  }
  if (!askConfirmation(kDeleteQuestion, unsigned(grid->selectedCount()))) return {};
  // The rows the question counted are the ones deleted, whichever row the list stands on.
  QStringList values;
  for (const platform::RowKey& key : rows->selectedKeys())
    if (rows->gotoKey(key)) values << rows->asString(QLatin1String(column)).trimmed();
  grid->clearSelection();
  return values;
}

}  // namespace

void ArchivePage::bindDeleteCommands() {
  for (const int subTab : kDocumentSubTabs)
    commands_.set(ListCommand::Delete, subTab, [this, subTab] { deleteSelectedDocuments(subTab); });
  commands_.set(ListCommand::Delete, archivetab::CashReceipts, [this] { btnWplatyKPDeleteClick(); });
}

void ArchivePage::deleteSelectedDocuments(int subTab) {
  const ArchiveSubTab* tab = archive::subTab(subTab);
  if (!tab) return;
  const QStringList numbers = confirmedSelection(gridOf(subTab), tab->numberColumn);
  if (numbers.isEmpty()) return;
  // Refusals, failures and the counters are the deletion's own; the list shows what is left.
  const DeletionOutcome outcome = deleteArchivedDocuments(subTab, numbers);
  refreshSubTab(subTab);
  // The issue tab proposes the number a deleted invoice freed, unless the user typed their own.
  if (!renewsIssueNumber(subTab, outcome, model_.numberIsGenerated)) return;
  if (!model_.currentNumeration || !model_.currentVendor || !model_.issueTab) return;
  // No seller chosen on the issue tab yet: there is no scheme to propose from.
  const QString scheme = model_.currentVendor->getNumerationId();
  if (!scheme.isEmpty() && model_.currentNumeration->load(scheme)) model_.issueTab->refreshWystawNumber(false);
}

void ArchivePage::btnWplatyKPDeleteClick() {
  const ArchiveSubTab* tab = archive::subTab(archivetab::CashReceipts);
  const QStringList ids = confirmedSelection(gridOf(archivetab::CashReceipts), tab->numberColumn);
  if (ids.isEmpty()) return;
  // Failures are reported by the removal itself (message 40); the list shows what is left.
  deleteCashReceipts(ids);
  refreshSubTab(archivetab::CashReceipts);
}
