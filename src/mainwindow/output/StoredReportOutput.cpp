/*
 * Loads stored documents by key and lets their own report class prepare or mail them, without the
 * issue tab. A loaded document lives just as long as its own output, and one that does not load is
 * passed over in the loops. For mail, the first document supplies the sender and the proposed
 * address, and the dialog must be accepted before the sending starts.
 */
#include "mainwindow/output/StoredReportOutput.h"

#include "core/messages/Messages.h"
#include "documents/base/IBasicReport.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/output/OutputConfirmation.h"
#include "online/mail/MailingRun.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/MailServiceSenderData.h"
#include "records/sellers/Vendor.h"

namespace {

constexpr int kDocumentMessage = 0;  // the seller's basic message, the document attached
constexpr int kNotSent = 17;

}  // namespace

void prepareStoredReports(OutputMode mode, const QString& current, const QStringList& selected,
                          const StoredReportLoader& load) {
  // This branch loads current, not the selected key, so with one document selected the caller has
  // to pass the same one as current. No question is asked, and a preview works with an empty
  // selection too.
  if (mode == OutputMode::Preview || selected.size() == 1) {
    if (const StoredReport stored = load(current)) stored.report->prepare(mode);
    return;
  }
  // An empty selection returns before the question, so the user is not asked about 0 documents.
  if (selected.isEmpty() || !askOutputConfirmation(mode, unsigned(selected.size()))) return;
  for (const QString& key : selected)
    if (const StoredReport stored = load(key)) stored.report->prepare(mode);
}

void mailStoredReports(QWidget* owner, MainWindowModel& model, const StoredReportMailDialog& dialog,
                       const QStringList& selected, bool severalRecipients, const StoredReportLoader& load) {
  if (selected.isEmpty()) return;
  if (!model.mailService || !model.configuration || !model.iniFile || !model.logging) return;
  IMailService& mail = *model.mailService;
  // Kept in a variable because its seller and purchaser belong to the document and are used
  // further down. If it does not load, the whole mailing ends, even when later keys would load.
  const StoredReport first = load(selected.front());
  if (!first) return;
  MailServiceSenderData sender;
  first.seller->fillSenderData(sender, kDocumentMessage);
  // Cancelled: nothing is sent.
  if (!dialog(sender, severalRecipients, first.purchaser->getContactEmail())) return;

  const MailingRun run(owner, mail, model.sendingStatusText);
  // A purchaser without a valid address was told by the mail service itself (message 13).
  const auto send = [&mail](IBasicReport& report, const QString& address, const QString& ident) {
    if (!mail.send(report, address, ident, true) && (address.isEmpty() || mail.isValidAddress(address)))
      showMessageById(kNotSent);
  };
  // The document already loaded is reused; with several, the loop reads the first one again.
  if (selected.size() < 2) {
    send(*first.report, QString(), QString());
    return;
  }
  for (const QString& key : selected)
    if (const StoredReport stored = load(key))
      send(*stored.report, stored.purchaser->getContactEmail(), stored.purchaser->getIdent());
}
