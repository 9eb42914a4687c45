/*
 * Puts out the selected rows of a list by moving to a row, reopening it into the issue tab and
 * letting the tab print it or build the document to mail. The list position is the shared state:
 * the reopen callback gets no row, so the move has to come first. Mailing first collects the
 * parties of the selection, has the plan accept or refuse them, and shows the dialog before
 * anything is sent.
 */
#include "mainwindow/output/StoredDocumentOutput.h"

#include "core/memory/SmartClass.h"
#include "core/messages/Messages.h"
#include "core/messages/Questions.h"
#include "documents/base/IMainDocument.h"
#include "documents/items/IDocumentItems.h"
#include "mainwindow/issue/IIssueTab.h"
#include "mainwindow/model/MainWindowModel.h"
#include "online/mail/MailingRun.h"
#include "platform/firebird/Dataset.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/MailServiceSenderData.h"
#include "records/sellers/Vendor.h"

namespace storedoutput {

namespace {

constexpr int kStopSavingRest = 11;
constexpr int kNotSent = 17;

// Reads the purchaser's record for the address; one that does not load gives an empty address, not
// an error.
QString contactEmailOf(const QString& purchaserIdent) {
  const auto purchaser = SmartRef<Purchaser>::adopt(new Purchaser());
  return purchaser->load(purchaserIdent, true) ? purchaser->getContactEmail() : QString();
}

// The column is checked first, so lists with different columns can share this code.
QString fieldText(const platform::Dataset& rows, const QString& field) {
  return rows.hasField(field) ? rows.asString(field).trimmed() : QString();
}

}  // namespace

RowParties ownParties(const platform::Dataset& rows) {
  return {fieldText(rows, QStringLiteral("ID_SPRZEDAWCY")), fieldText(rows, QStringLiteral("ID_KONTRAHENTA"))};
}

void printSelectedRows(MainWindowModel& model, platform::Dataset& rows, OutputMode mode, const Reopen& reopen) {
  if (!model.issueTab) return;
  // The selection is taken once, before the moves, and the loop works from that copy.
  const QList<int> selected = rows.selectedRows();
  for (qsizetype n = 0; n < selected.size(); ++n) {
    rows.moveTo(selected[n]);
    // A failed reopen skips the output and counts as not done, just like a failed output.
    const bool done = reopen() && model.issueTab->DrukujWystaw(mode);
    const bool last = n + 1 == selected.size();
    // With three rows and a failed PDF on the second, n + 1 is 2, so the question comes; on the
    // third it is 3 and there is nothing left to stop. A failed print goes on to the next row
    // unasked.
    if (!done && !last && mode == OutputMode::Pdf && askQuestionById(kStopSavingRest)) break;
  }
}

void mailSelectedRows(MainWindowModel& model, QWidget* owner, platform::Dataset& rows, int mailKind,
                      const PartiesOfRow& partiesOf, const MailDialog& dialog, const Reopen& reopen) {
  if (!model.issueTab || !model.mailService) return;
  const QList<int> selected = rows.selectedRows();
  // Remembered because the loop below moves the list, while the dialog needs the row the user
  // stood on.
  const int current = rows.displayRecNo();
  std::vector<MailRow> mailRows;
  for (const int row : selected) {
    rows.moveTo(row);
    const RowParties parties = partiesOf(rows);
    // With a single row the purchaser is not read here, and the plan gets an empty address.
    mailRows.push_back({parties, selected.size() > 1 ? contactEmailOf(parties.purchaser) : QString()});
  }
  rows.moveTo(current);
  // A refusal other than 0 is itself the number of the message to show.
  const ArchiveMailPlan plan = planArchiveMail(mailKind, mailRows);
  if (plan.refusal != 0) {
    showMessageById(plan.refusal);
    return;
  }

  const RowParties parties = partiesOf(rows);
  const auto seller = SmartRef<Vendor>::adopt(new Vendor());
  seller->load(parties.seller, true);
  MailServiceSenderData sender;
  seller->fillSenderData(sender, mailKind);
  if (!dialog(sender, plan.severalRecipients, contactEmailOf(parties.purchaser))) return;

  IMailService& mail = *model.mailService;
  // Created after the dialog was accepted and kept until the function ends, so it covers all the
  // sends.
  const MailingRun run(owner, mail, model.sendingStatusText);
  IIssueTab& tab = *model.issueTab;
  // n also picks the entry of plan.sends, so a skipped row must still advance it, or later
  // documents would go to the wrong purchaser.
  for (qsizetype n = 0; n < selected.size(); ++n) {
    rows.moveTo(selected[n]);
    // The tab would otherwise send the previous document, or one its checks refuse.
    if (!reopen() || !tab.validateWystaw()) continue;
    DocumentTypes* kind = model.wystawItems ? &model.wystawItems->getDocumentType() : nullptr;
    const std::unique_ptr<IMainDocument> document = tab.createWystawDocument(kind, OutputMode::Mail);
    if (!document) continue;
    const MailSend& to = plan.sends[std::size_t(n)];
    // A purchaser without an address is told by the mail service itself.
    if (!mail.sendDocument(*document, to.address, to.ident, plan.attachPdf) &&
        (to.address.isEmpty() || mail.isValidAddress(to.address)))
      showMessageById(kNotSent);
  }
}

}  // namespace storedoutput
