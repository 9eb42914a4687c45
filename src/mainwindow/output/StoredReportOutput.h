#pragma once

#include "documents/base/OutputMode.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class IBasicReport;
class MainWindowModel;
struct MailServiceSenderData;
class Purchaser;
class QWidget;
class Vendor;

// Output of stored documents that print through their own class rather than through the issue
// tab (the correcting notes and the cash receipts of the archive): each is read anew by its
// key, then previewed, printed, saved as PDF or mailed.

// A stored document read for output, with the seller and the purchaser it was issued between
// (owned by the document).
struct StoredReport {
  std::unique_ptr<IBasicReport> report;
  Vendor* seller = nullptr;
  Purchaser* purchaser = nullptr;

  explicit operator bool() const { return report != nullptr; }
};

// Reads the stored document of the key with its class's own warnings; empty when it does not
// load (the document is then skipped).
using StoredReportLoader = std::function<StoredReport(const QString& key)>;

// Preview, print or PDF. One document (and a preview, whatever is selected) is the current
// one's; several are output one after another once the user confirmed the count.
void prepareStoredReports(OutputMode mode, const QString& current, const QStringList& selected,
                          const StoredReportLoader& load);

// The mail dialog: true when it ended with the service connected and holding the message.
using StoredReportMailDialog =
    std::function<bool(const MailServiceSenderData& sender, bool severalRecipients, const QString& recipient)>;

// Mails the selected documents with their PDF attached, after the mail dialog. The first one
// gives the sender (its seller's basic message) and the address the dialog proposes (its
// purchaser's contact e-mail); severalRecipients hides the dialog's recipient panel. One
// document goes to the recipients of the dialog; several each go to their own purchaser's
// contact e-mail.
void mailStoredReports(QWidget* owner, MainWindowModel& model, const StoredReportMailDialog& dialog,
                       const QStringList& selected, bool severalRecipients, const StoredReportLoader& load);
