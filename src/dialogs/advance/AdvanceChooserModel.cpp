/*
 * Answers the advance-invoice chooser from the stored records. It works on shared register tables:
 * a locate or exists call moves a table to the wanted row, and the fields are then read from that
 * current row, so each read must follow its own positioning call. Taking an invoice over is split
 * into a full read and a separate copy into the issue tab.
 */
#include "dialogs/advance/IAdvanceChooserModel.h"

#include "documents/advance/AdvanceTakeOver.h"
#include "documents/advance/FakturaZal.h"
#include "platform/firebird/Dataset.h"
#include "records/common/RecordSupport.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

namespace {

// The company of the current row of a register table (positioned by its exists).
QString companyOfCurrentRow(DatasetKind kind) {
  // A register table that is not available gives an empty company, the same as a party that is no
  // longer stored.
  const platform::Dataset* table = recordTable(kind);
  return table ? table->asString(QStringLiteral("FIRMA")) : QString();
}

}  // namespace

void AdvanceChooserModel::fillList(QListWidget* list, bool byDate, const QDate& from, const QDate& to) {
  fakturaZal::fillOpenAdvances(list, byDate, from, to);
}

std::optional<AdvanceInvoiceInfo> AdvanceChooserModel::info(const QString& number) {
  if (!fakturaZal::locate(number, false)) return std::nullopt;
  const platform::Dataset* row = recordTable(DatasetKind::Lumeno_zal);
  if (!row) return std::nullopt;
  AdvanceInvoiceInfo info;
  info.number = row->asString(QStringLiteral("NR_F_ZAL")).trimmed();
  // NR_POD holds the predecessor's number; blanks alone count as none, so such an invoice is shown
  // as a first one.
  info.continuation = !row->asString(QStringLiteral("NR_POD")).trimmed().isEmpty();
  info.issueDate = row->asDateTime(QStringLiteral("DATA_WYST")).date();
  const QString seller = row->asString(QStringLiteral("ID_SPRZEDAWCY")).trimmed();
  const QString purchaser = row->asString(QStringLiteral("ID_KONTRAHENTA")).trimmed();
  // exists both tests the id and moves the table to its row, so the company may be read only when
  // it returned true; otherwise it would come from whatever row was current before.
  if (Vendor::exists(seller, false)) info.seller = companyOfCurrentRow(DatasetKind::Sprzedawcy);
  if (Purchaser::exists(purchaser, false)) info.purchaser = companyOfCurrentRow(DatasetKind::Kontrahenci);
  return info;
}

bool AdvanceChooserModel::takeOver(const QString& number, QString& previousAdvanceNumber) {
  // Read in full before anything is copied: a vanished invoice leaves the tab untouched.
  const std::optional<AdvanceTakeOver> data = readAdvanceTakeOver(number, true);
  if (!data) return false;
  applyAdvanceTakeOver(*data, previousAdvanceNumber, tab_);
  return true;
}
