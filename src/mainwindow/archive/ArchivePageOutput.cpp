// Output of the selected stored documents: each one reopened in the issue tab and put out by
// the tab's own preview, print, PDF or mail, with the tab's settings put back afterwards; the
// correcting notes and cash receipts through their own document classes.
#include "mainwindow/archive/ArchivePage.h"

#include "core/app/Weakmethods.h"
#include "core/messages/Messages.h"
#include "documents/archive/ArchiveTabs.h"
#include "mainwindow/MainWindowLog.h"
#include "mainwindow/archive/ArchiveSubTabs.h"
#include "mainwindow/issue/IIssueTab.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/output/ArchiveOutputRun.h"
#include "mainwindow/output/OutputConfirmation.h"
#include "mainwindow/output/StoredDocumentOutput.h"
#include "platform/firebird/Dataset.h"
#include "platform/widgets/DataGrid.h"

#include <QDateTime>
#include <QTableView>

namespace {

constexpr int kDocumentMail = 0;
constexpr int kPaymentConfirmation = 1;
constexpr int kOverdueNotice = 2;

constexpr int kNothingSelected = 89;
constexpr int kNoticeOfPaidInvoice = 146;
constexpr int kPaymentNotDue = 145;

// The lists that carry a payment date and a paid mark for the overdue-payment notice.
bool offersOverdueNotice(int subTab) {
  return subTab == archivetab::Basic || subTab == archivetab::ProForma || subTab == archivetab::Advance ||
         subTab == archivetab::Foreign;
}

}  // namespace

void ArchivePage::btnShowArchiveDocumentClick() { loadArchiveDocument(OutputMode::Preview, kDocumentMail); }
void ArchivePage::btnPrintArchiveDocumentClick() { loadArchiveDocument(OutputMode::Print, kDocumentMail); }
void ArchivePage::btnPDFArchiveDocumentClick() { loadArchiveDocument(OutputMode::Pdf, kDocumentMail); }
void ArchivePage::btnEmailArchiveDocumentClick() { loadArchiveDocument(OutputMode::Mail, kDocumentMail); }
void ArchivePage::sendPaymentConfirmation() { loadArchiveDocument(OutputMode::Mail, kPaymentConfirmation); }
void ArchivePage::Wylijprzypomnienieoupywajcymterminiepatnoci1Click() { sendOverdueNotice(archivetab::Basic); }

void ArchivePage::loadArchiveDocument(OutputMode mode, int mailKind) {
  const int shown = shownSubTab();
  if (shown == archivetab::CorrectingNotes) {
    outputCorrectingNotes(mode);
    return;
  }
  if (shown == archivetab::CashReceipts) {
    outputCashReceipts(mode);
    return;
  }
  const ArchiveSubTab* tab = archive::subTab(shown);
  platform::DataGrid* grid = tab ? platform::DataGrid::of(gridOf(tab->index)) : nullptr;
  platform::Dataset* rows = grid ? grid->dataset() : nullptr;
  if (!rows || !model_.issueTab) return;
  const int count = rows->isOpen() ? grid->selectedCount() : 0;
  if (count == 0) {
    showMessageById(kNothingSelected);
    return;
  }
  try {
    // Put back on every way out of the run, also when it is left by an exception.
    const ArchiveOutputRun run(model_);
    if (mode == OutputMode::Preview) {
      // The list's current document alone, however many are selected.
      if (btnWczytajFaktureClick()) model_.issueTab->DrukujWystaw(OutputMode::Preview);
    } else if (askOutputConfirmation(mode, unsigned(count))) {
      if (mode == OutputMode::Mail)
        mailSelectedDocuments(*tab, mailKind);
      else
        storedoutput::printSelectedRows(model_, *rows, mode, [this] { return btnWczytajFaktureClick(); });
    }
  } catch (const std::exception& e) {
    logMainWindowError(model_.logging, "loadArchiveDocument", __LINE__, e);
    showMessageBox(MessageType::Error, QString::fromUtf8(e.what()));
  }
}

void ArchivePage::sendInfoExpiredPaymentDate() {
  const int shown = shownSubTab();
  if (offersOverdueNotice(shown)) sendOverdueNotice(shown);
}

void ArchivePage::sendOverdueNotice(int subTab) {
  platform::DataGrid* grid = platform::DataGrid::of(gridOf(subTab));
  platform::Dataset* rows = grid ? grid->dataset() : nullptr;
  if (!rows || !rows->isOpen() || !rows->hasCurrentRow()) {
    showMessageById(kNothingSelected);
    return;
  }
  // ZAPLACONA 0 marks a paid document.
  if (!rows->isNull(QStringLiteral("ZAPLACONA")) && rows->asInteger(QStringLiteral("ZAPLACONA")) == 0) {
    showMessageById(kNoticeOfPaidInvoice);
    return;
  }
  // The payment date is a day: on the due day itself the moment has passed.
  const QDateTime due = rows->asDateTime(QStringLiteral("DATA_PL"));
  if (due.isValid() && due < QDateTime(currentDate(), currentTime()))
    loadArchiveDocument(OutputMode::Mail, kOverdueNotice);
  else
    showMessageById(kPaymentNotDue);
}
