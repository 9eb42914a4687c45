/*
 * Sends each correction kind to its own table and reads fields from the row that is current there.
 * The reading functions do not search: locate has to succeed first, and a later move of the same
 * table changes what they return. Failed reads are logged and replaced by an empty value, so they
 * do not stop a printout.
 */
#include "documents/corrections/CorrectedDocument.h"

#include "core/convert/Converter.h"
#include "documents/advance/FakturaZal.h"
#include "documents/base/IInvoiceDocument.h"
#include "documents/purchase/IReversedInvoice.h"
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
  // Checks only that the table is open and has rows, not that it stands on the wanted number; that
  // is the caller's part.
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
    // The log entry names ICorrectionDocument as its source, although the read happens here.
    logRecordError(QStringLiteral("CommonCode\\reports\\ICorrectionDocument.cpp"),
                   QStringLiteral("ICorrectionDocument::getCorrectedDocumentDate"), e);
    return QString();
  }
}

double advancePaid() {
  // Reads the advance table without asking for the kind, so the call makes sense only for kind 2.
  // Without a row, or when the read fails, the result is 0 and the settlement counts nothing as
  // paid.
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

// ---- the advance and purchase families

bool locateAdvanceInvoice(const QString& number, bool warn) { return fakturaZal::locate(number, warn); }

// The corrected invoice has to be located again after this call, before its date or payment is
// read.
double sumEarlierAdvancePayments(const QString& number) { return fakturaZal::sumEarlierPayments(number); }

bool locateReversedInvoice(const QString& number, bool warn) { return IReversedInvoice::locate(number, warn); }

}  // namespace correctedDocument
