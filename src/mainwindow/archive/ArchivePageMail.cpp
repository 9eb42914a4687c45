// The mail of the selected stored documents of an archive list: one seller's documents, each
// reopened in the issue tab and sent as built by the tab.
#include "mainwindow/archive/ArchivePage.h"

#include "documents/archive/ArchiveOutput.h"
#include "documents/archive/ArchiveTabs.h"
#include "mainwindow/archive/ArchiveSubTabs.h"
#include "mainwindow/archive/IArchiveDialogs.h"
#include "mainwindow/output/StoredDocumentOutput.h"
#include "mainwindow/model/MainWindowModel.h"
#include "platform/firebird/Dataset.h"
#include "platform/widgets/DataGrid.h"
#include "records/common/RecordSupport.h"

namespace {

// A correction's own parties: its list shows no seller.
RowParties storedCorrectionParties(const QString& number) {
  RowParties own;
  forEachRow(QStringLiteral("SELECT ID_SPRZEDAWCY, ID_KONTRAHENTA FROM LUMENO_KORYG WHERE NR_F_KORYG = ?"), {number},
             [&own](platform::Dataset& row) { own = storedoutput::ownParties(row); });
  return own;
}

// The parties the current row stands for: a correction's are those of the invoice it
// corrects (its own when that invoice is gone).
RowParties partiesOfRow(const platform::Dataset& rows, int subTab) {
  if (subTab != archivetab::Corrections) return storedoutput::ownParties(rows);
  return correctionParties(rows.asString(QStringLiteral("NR_LUMENO")).trimmed(),
                           storedCorrectionParties(rows.asString(QStringLiteral("NR_F_KORYG")).trimmed()));
}

}  // namespace

void ArchivePage::mailSelectedDocuments(const ArchiveSubTab& tab, int mailKind) {
  platform::DataGrid* grid = platform::DataGrid::of(gridOf(tab.index));
  platform::Dataset* rows = grid ? grid->dataset() : nullptr;
  if (!rows || !model_.mailService || !model_.configuration || !model_.iniFile || !model_.logging) return;
  storedoutput::mailSelectedRows(
      model_, window(), *rows, mailKind,
      [subTab = tab.index](const platform::Dataset& current) { return partiesOfRow(current, subTab); },
      mailSettingsDialog(), [this] { return btnWczytajFaktureClick(); });
}

std::function<bool(const MailServiceSenderData&, bool, const QString&)> ArchivePage::mailSettingsDialog() {
  return [this](const MailServiceSenderData& sender, bool severalRecipients, const QString& recipient) {
    return dialogs_->mailSettings(*model_.mailService, *model_.configuration, *model_.iniFile, model_.colors,
                                  *model_.logging, sender, severalRecipients, recipient);
  };
}
