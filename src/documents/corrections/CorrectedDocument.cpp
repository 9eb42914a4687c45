#include "documents/corrections/CorrectedDocument.h"

#include "core/convert/Converter.h"
#include "core/messages/Messages.h"
#include "database/DataAccess.h"
#include "documents/base/IInvoiceDocument.h"
#include "platform/firebird/Dataset.h"
#include "records/common/RecordSupport.h"

namespace correctedDocument {

namespace {

constexpr int kSalesInvoice = 1;
constexpr int kAdvanceInvoice = 2;
constexpr int kPurchaseInvoice = 3;

// The table that holds the corrected document of a kind; null for other kinds.
platform::Dataset* tableOf(int correctionKind) {
  switch (correctionKind) {
    case kSalesInvoice: return recordTable(DatasetKind::Lumeno);
    case kAdvanceInvoice: return recordTable(DatasetKind::Lumeno_zal);
    case kPurchaseInvoice: return recordTable(DatasetKind::Zakupowe);
    default: return nullptr;
  }
}

// A positioned row of a table of the data module, or null.
platform::Dataset* currentRow(platform::Dataset* table) {
  return table && table->isOpen() && !table->isEmpty() ? table : nullptr;
}

}  // namespace

bool locate(int correctionKind, const QString& number, bool warn) {
  switch (correctionKind) {
    case kSalesInvoice: return IInvoiceDocument::locate(number, warn);
    case kAdvanceInvoice: return locateAdvanceInvoice(number, warn);
    case kPurchaseInvoice: return locateReversedInvoice(number, warn);
    default: return false;
  }
}

QString issueDate(int correctionKind) {
  platform::Dataset* row = currentRow(tableOf(correctionKind));
  if (!row) return QString();
  try {
    return formatDateDots(row->asDateTime(QStringLiteral("DATA_WYST")).date());
  } catch (const std::exception& e) {
    logRecordError(QStringLiteral("CommonCode\\reports\\ICorrectionDocument.cpp"),
                   QStringLiteral("ICorrectionDocument::getCorrectedDocumentDate"), e);
    return QString();
  }
}

double advancePaid() {
  platform::Dataset* row = currentRow(tableOf(kAdvanceInvoice));
  if (!row) return 0;
  try {
    return row->asDouble(QStringLiteral("WPLACONO"));
  } catch (const std::exception& e) {
    logRecordError(QStringLiteral("CommonCode\\reports\\ICorrectionDocument.cpp"),
                   QStringLiteral("ICorrectionDocument::calculateSettlement"), e);
    return 0;
  }
}

// ---- seams of the advance and purchase families

bool locateAdvanceInvoice(const QString& number, bool warn) {
  if (number.isEmpty()) return false;
  const bool found = DataAccessI::locateInTable(DatasetKind::Lumeno_zal, QStringLiteral("NR_F_ZAL"), number, 0);
  if (!found && warn) showMessageById(58);
  return found;
}

double sumEarlierAdvancePayments(const QString&) { return 0; }

bool locateReversedInvoice(const QString& number, bool warn) {
  if (number.isEmpty()) return false;
  const bool found = DataAccessI::locateInTable(DatasetKind::Zakupowe, QStringLiteral("NR_LUMENO"), number, 0);
  if (!found && warn) showMessageById(58);
  return found;
}

}  // namespace correctedDocument
