/*
 * Removes cash receipts one at a time and brings the invoice each one pays up to date in the same
 * unit of work. For each ID the invoice is looked up first, because the link is gone once the row
 * is deleted. Number counters and the open record sets are brought up to date once, after the
 * loop, also when it ended early.
 */
#include "documents/cash/CashReceiptRemoval.h"

#include "core/messages/Messages.h"
#include "documents/cash/CashCoverage.h"
#include "platform/firebird/Dataset.h"
#include "records/classification/DocumentTypes.h"
#include "records/common/BusinessWork.h"
#include "records/common/RecordSupport.h"
#include "records/numbering/Numeration.h"

#include <optional>
#include <stdexcept>

namespace {

const QString kSource = QStringLiteral("CommonCode\\documents\\CashReceiptRemoval");
constexpr int kKp = 20;

// The invoice the stored receipt pays; empty when the receipt is not stored.
std::optional<QString> invoiceOf(const QString& id) {
  // An empty optional means no such receipt, while an empty text means a stored receipt without an
  // invoice; the caller skips the first and deletes the second.
  std::optional<QString> invoice;
  if (!forEachRow(QStringLiteral("SELECT FAKTURA FROM KP WHERE ID = ?"), {id},
                  [&](platform::Dataset& q) { invoice = q.asString(QStringLiteral("FAKTURA")).trimmed(); }))
    throw std::runtime_error("the receipt " + id.toStdString() + " could not be read");
  return invoice;
}

void deleteOne(const QString& id, const QString& invoice) {
  // Has to be read before the deletion, since settling compares this earlier coverage with the new
  // one.
  const std::optional<bool> coveredBefore = invoice.isEmpty() ? std::nullopt : coveredByCash(invoice);
  BusinessWork work;
  if (!work.run(QStringLiteral("DELETE FROM KP WHERE ID = ?"), {id}))
    throw std::runtime_error("the receipt " + id.toStdString() + " could not be deleted");
  // This tests whether an answer exists, not whether it is true: an uncovered invoice is settled
  // too. The deletion comes first so that the new sum leaves this receipt out.
  if (coveredBefore) settleCashPaid(invoice, *coveredBefore, work);
  // An exception thrown above skips this commit, so the deletion and the invoice update take
  // effect together or not at all.
  if (!work.commit()) throw std::runtime_error("the deletion of " + id.toStdString() + " could not be committed");
}

}  // namespace

QStringList deleteCashReceipts(const QStringList& ids, bool* failed) {
  QStringList deleted;
  bool failure = false;
  try {
    for (const QString& id : ids) {
      const std::optional<QString> invoice = invoiceOf(id);
      if (!invoice) continue;
      deleteOne(id, *invoice);
      // Added only after deleteOne has returned, hence after the commit, so the list names no
      // receipt whose deletion failed.
      deleted << id;
    }
  } catch (const std::exception& e) {
    logRecordError(kSource, QStringLiteral("deleteCashReceipts"), e);
    showMessageById(40);
    failure = true;
  }
  // With nothing deleted no number has become free, so the counters are left alone.
  if (!deleted.isEmpty()) {
    DocumentTypes kp;
    kp.kind = kKp;
    Numeration().rollBackCounters({kp});
  }
  // Both sets are reread: the receipts lost rows, and the invoices may have a new cash sum and
  // paid flag.
  rereadRecords(DatasetKind::KP, kSource, QStringLiteral("deleteCashReceipts"));
  rereadRecords(DatasetKind::Lumeno, kSource, QStringLiteral("deleteCashReceipts"));
  if (failed) *failed = failure;
  return deleted;
}
