#pragma once

#include "documents/archive/ArchiveOutput.h"
#include "documents/base/OutputMode.h"

#include <functional>

class MainWindowModel;
class QWidget;
struct MailServiceSenderData;
namespace platform {
class Dataset;
}

// The loops of an output run over the selected rows of a list of stored documents (the
// archive's lists, the service orders), each row reopened into the issue tab and put out by
// the tab. They run inside an ArchiveOutputRun.
namespace storedoutput {

// Reopens the list's current row into the issue tab; false when it was not loaded (the
// reason shown).
using Reopen = std::function<bool()>;
// The seller and purchaser the list's current row stands for.
using PartiesOfRow = std::function<RowParties(const platform::Dataset& rows)>;
// The mail dialog: true when it ended with the service connected and holding the message.
using MailDialog =
    std::function<bool(const MailServiceSenderData& sender, bool severalRecipients, const QString& recipient)>;

// The current row's own ID_SPRZEDAWCY and ID_KONTRAHENTA (empty where the list lacks one).
RowParties ownParties(const platform::Dataset& rows);

// Print or PDF: each selected row in turn reopened and put out; a document that does not
// reopen is skipped (the tab would put out the previous one again); when a PDF fails before
// the last row, question 11 offers to stop.
void printSelectedRows(MainWindowModel& model, platform::Dataset& rows, OutputMode mode, const Reopen& reopen);

// The mail of the selected rows (mail kind 0 the document with its PDF, 1 payment
// confirmation, 2 overdue notice): refused with 143 when they are of several sellers;
// otherwise the mail dialog with the current row's seller's message of the kind and its
// purchaser's contact address, then each row reopened, checked and sent, under "Trwa
// wysyłanie...". A row that does not reopen or is refused by the tab's checks is not sent.
void mailSelectedRows(MainWindowModel& model, QWidget* owner, platform::Dataset& rows, int mailKind,
                      const PartiesOfRow& partiesOf, const MailDialog& dialog, const Reopen& reopen);

}  // namespace storedoutput
