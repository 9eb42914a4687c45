// What the archive does with the selected documents of a list: reopening one in the issue
// tab (to correct it or to issue its duplicate), the correcting note of an invoice and the
// envelopes of the selected documents.
#include "mainwindow/archive/ArchivePage.h"

#include "ui_ArchivePage.h"

#include "core/app/Weakmethods.h"
#include "core/errors/Errors.h"
#include "core/messages/Messages.h"
#include "database/DataAccess.h"
#include "documents/notes/CorrectingNote.h"
#include "mainwindow/archive/ArchiveEnvelopes.h"
#include "mainwindow/archive/ArchiveSubTabs.h"
#include "mainwindow/archive/IArchiveDialogs.h"
#include "mainwindow/archive/LoadedParties.h"
#include "mainwindow/commands/CommandTable.h"
#include "mainwindow/issue/IIssueTab.h"
#include "mainwindow/model/MainWindowModel.h"
#include "platform/firebird/Dataset.h"
#include "platform/widgets/DataGrid.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

#include <QTableView>

bool ArchivePage::selectedDocumentNumber(const ArchiveSubTab& tab, QString& number) {
  // The cash receipts are no document the issue tab reopens: nothing counts as selected.
  platform::DataGrid* helper = tab.offersReopen ? platform::DataGrid::of(gridOf(tab.index)) : nullptr;
  platform::Dataset* rows = helper ? helper->dataset() : nullptr;
  const int selected = rows && rows->isOpen() && rows->hasCurrentRow() ? helper->selectedCount() : 0;
  // A batch driving the issue tab reopens the current row, whatever else is selected.
  if (selected == 0 || (selected > 1 && model_.interactiveMode)) {
    showMessageById(89);
    return false;
  }
  number = rows->asString(QLatin1String(tab.numberColumn)).trimmed();
  if (number.isEmpty()) {
    showMessageById(89);
    return false;
  }
  return true;
}

bool ArchivePage::btnWczytajFaktureClick() {
  const ArchiveSubTab* tab = archive::subTab(shownSubTab());
  if (!tab) return false;
  if (tab->index == archivetab::CorrectingNotes) {
    // A correcting note opens in its own editor, with the archive's outputs.
    commands_.run(Command::loadArchiveNote);
    return false;
  }
  QString number;
  if (!selectedDocumentNumber(*tab, number) || !model_.issueTab) return false;
  return model_.issueTab->reopenStoredDocument(tab->index, number, model_.interactiveMode);
}

void ArchivePage::btnDuplicateClick() {
  // Nothing reopened: the new document the tab holds is no duplicate of anything.
  if (btnWczytajFaktureClick() && model_.issueTab) model_.issueTab->markAsDuplicate();
}

void ArchivePage::btnNotaKorygujacaClick() {
  const bool purchase = shownSubTab() == archivetab::Purchase;
  QTableView* grid = gridOf(purchase ? archivetab::Purchase : archivetab::Basic);
  platform::DataGrid* helper = platform::DataGrid::of(grid);
  platform::Dataset* rows = helper ? helper->dataset() : nullptr;
  if (!rows || !rows->isOpen() || !rows->hasCurrentRow() || helper->selectedCount() == 0) {
    showMessageById(89);
    return;
  }
  const std::optional<LoadedParties> parties = loadRowParties(*rows);
  if (!parties) return;
  CorrectingNote note(model_.documentPrintSettings, parties->seller.get(), parties->purchaser.get(), QString(),
                      rows->asString(QStringLiteral("NR_LUMENO")), QString(), QString(), currentDate(),
                      rows->asDateTime(QStringLiteral("DATA_WYST")).date(),
                      purchase ? CorrectingNote::PurchaseInvoice : CorrectingNote::SalesInvoice);
  dialogs_->correctingNote(note);
  offerNotesSubTab();
}

// The notes' sub-page is offered exactly when a note is stored.
void ArchivePage::offerNotesSubTab() {
  const bool anyNote = isStartupOk() && DataAccessI::exists(QStringLiteral("SELECT 1 FROM LUMENO_NOTY"));
  ui->ZakladkiArchiwum->setTabVisible(archivetab::CorrectingNotes, anyNote);
}

bool ArchivePage::printEnvelopesOfShownList() {
  const ArchiveSubTab* tab = archive::subTab(shownSubTab());
  if (!tab || !tab->printsEnvelopes) return false;
  printEnvelopes(gridOf(tab->index), QLatin1String(tab->numberColumn), *dialogs_);
  return true;
}
