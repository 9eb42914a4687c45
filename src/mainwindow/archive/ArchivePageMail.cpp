// The mail of the selected stored documents: one seller's documents, each reopened in the
// issue tab and sent as built by the tab, to the recipients of the mail dialog (one document)
// or to each purchaser's own contact address (several).
#include "mainwindow/archive/ArchivePage.h"

#include "core/memory/SmartClass.h"
#include "core/messages/Messages.h"
#include "documents/archive/ArchiveOutput.h"
#include "documents/archive/ArchiveTabs.h"
#include "documents/base/IMainDocument.h"
#include "documents/items/IDocumentItems.h"
#include "mainwindow/archive/ArchiveSubTabs.h"
#include "mainwindow/archive/IArchiveDialogs.h"
#include "mainwindow/issue/IIssueTab.h"
#include "mainwindow/model/MainWindowModel.h"
#include "online/mail/IMailService.h"
#include "online/progress/TProgressBarForm.h"
#include "platform/firebird/Dataset.h"
#include "platform/util/ScopeExit.h"
#include "platform/widgets/DataGrid.h"
#include "records/common/RecordSupport.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/MailServiceSenderData.h"
#include "records/sellers/Vendor.h"

namespace {

constexpr int kPdfForMail = 3;
constexpr int kNotSent = 17;

QString fieldText(const platform::Dataset& rows, const QString& field) {
  return rows.hasField(field) ? rows.asString(field).trimmed() : QString();
}

// A correction's own parties: its list shows no seller.
RowParties storedCorrectionParties(const QString& number) {
  RowParties own;
  forEachRow(QStringLiteral("SELECT ID_SPRZEDAWCY, ID_KONTRAHENTA FROM LUMENO_KORYG WHERE NR_F_KORYG = ?"), {number},
             [&own](platform::Dataset& row) {
               own = {fieldText(row, QStringLiteral("ID_SPRZEDAWCY")), fieldText(row, QStringLiteral("ID_KONTRAHENTA"))};
             });
  return own;
}

// The parties the current row stands for: a correction's are those of the invoice it
// corrects (its own when that invoice is gone).
RowParties partiesOfRow(const platform::Dataset& rows, int subTab) {
  if (subTab == archivetab::Corrections)
    return correctionParties(fieldText(rows, QStringLiteral("NR_LUMENO")),
                             storedCorrectionParties(fieldText(rows, QStringLiteral("NR_F_KORYG"))));
  return {fieldText(rows, QStringLiteral("ID_SPRZEDAWCY")), fieldText(rows, QStringLiteral("ID_KONTRAHENTA"))};
}

QString contactEmailOf(const QString& purchaserIdent) {
  const auto purchaser = SmartRef<Purchaser>::adopt(new Purchaser());
  return purchaser->load(purchaserIdent, true) ? purchaser->getContactEmail() : QString();
}

}  // namespace

void ArchivePage::mailSelectedDocuments(const ArchiveSubTab& tab, int mailKind) {
  platform::DataGrid* grid = platform::DataGrid::of(gridOf(tab.index));
  platform::Dataset* rows = grid ? grid->dataset() : nullptr;
  if (!rows || !model_.mailService || !model_.configuration || !model_.iniFile || !model_.logging) return;
  const QList<int> selected = rows->selectedRows();
  const int current = rows->recNo();
  std::vector<MailRow> mailRows;
  for (const int row : selected) {
    rows->moveTo(row);
    const RowParties parties = partiesOfRow(*rows, tab.index);
    mailRows.push_back({parties, selected.size() > 1 ? contactEmailOf(parties.purchaser) : QString()});
  }
  rows->moveTo(current);
  const ArchiveMailPlan plan = planArchiveMail(mailKind, mailRows);
  if (plan.refusal != 0) {
    showMessageById(plan.refusal);
    return;
  }

  const RowParties parties = partiesOfRow(*rows, tab.index);
  const auto seller = SmartRef<Vendor>::adopt(new Vendor());
  seller->load(parties.seller, true);
  MailServiceSenderData sender;
  seller->fillSenderData(sender, mailKind);
  IMailService& mail = *model_.mailService;
  if (!dialogs_->mailSettings(mail, *model_.configuration, *model_.iniFile, model_.colors, *model_.logging, sender,
                              plan.severalRecipients, contactEmailOf(parties.purchaser)))
    return;

  std::unique_ptr<TProgressBarForm> progress = showProgressBarForm(window(), model_.sendingStatusText);
  // However the sending ends, the connection is closed and the progress window goes.
  const platform::ScopeExit finish([&] {
    mail.disconnect();
    closeProgressBarForm(progress);
  });
  IIssueTab& issueTab = *model_.issueTab;
  for (qsizetype n = 0; n < selected.size(); ++n) {
    rows->moveTo(selected[n]);
    // A document that does not reopen or does not pass the tab's checks is not sent: the
    // tab would otherwise send the previous document or one it refuses to issue.
    if (!btnWczytajFaktureClick() || !issueTab.validateWystaw()) continue;
    DocumentTypes* kind = model_.wystawItems ? &model_.wystawItems->getDocumentType() : nullptr;
    const std::unique_ptr<IMainDocument> document = issueTab.createWystawDocument(kind, kPdfForMail);
    if (!document) continue;
    const MailSend& to = plan.sends[std::size_t(n)];
    // A purchaser without an address is told by the mail service itself.
    if (!mail.sendDocument(*document, to.address, to.ident, plan.attachPdf) &&
        (to.address.isEmpty() || mail.isValidAddress(to.address)))
      showMessageById(kNotSent);
  }
}
