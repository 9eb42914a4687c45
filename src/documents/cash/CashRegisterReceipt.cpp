/*
 * Holds one cash receipt, loads and saves it together with the invoice it pays, and prints it. A
 * receipt is either linked to an invoice, whose number and date form its payment title, or
 * unlinked with a title of its own. Saving writes the row and settles the cash paid of the
 * affected invoices in one unit of work, so coverage is read before that unit starts. Loading goes
 * from the receipt's row to the invoice's row and from there to the two parties. Printing checks
 * that both parties are stored, fills the template and runs it.
 */
#include "documents/cash/CashRegisterReceipt.h"

#include "core/app/Weakmethods.h"
#include "core/convert/Converter.h"
#include "core/messages/Messages.h"
#include "core/messages/Questions.h"
#include "database/DataAccess.h"
#include "documents/cash/CashCoverage.h"
#include "documents/base/DocumentRowUnit.h"
#include "documents/base/IInvoiceDocument.h"
#include "documents/reportform/TFormReports.h"
#include "platform/firebird/Dataset.h"
#include "documents/words/AmountInWords.h"
#include "platform/report/Report.h"
#include "records/common/BusinessWork.h"
#include "records/common/RecordSupport.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

#include <map>
#include <optional>
#include <set>
#include <stdexcept>

namespace {

const QString kSource = QStringLiteral("CommonCode\\reports\\RepCashRegisterReceipt");
constexpr int kReceiptReport = 11;
constexpr int kUnlinked = 20;
constexpr int kBill = 4;

}  // namespace

CashRegisterReceipt::CashRegisterReceipt()
    : seller_(new Vendor()), payer_(new Purchaser()), date_(currentDate()), invoiceDate_(currentDate()) {}

// An unlinked receipt: kind 20 makes the payment title come from title, the invoice number stays
// empty, and the invoice date is only a placeholder set to today.
CashRegisterReceipt::CashRegisterReceipt(Vendor* seller, Purchaser* payer, const QDate& date, const QString& place,
                                         double amount, const QString& title)
    : seller_(sharedPart(seller)),
      payer_(sharedPart(payer)),
      date_(date),
      invoiceDate_(currentDate()),
      place_(place),
      currency_(QStringLiteral("zł")),
      title_(title),
      amount_(amount),
      documentType_(kUnlinked) {}

// A linked receipt: title_ stays empty because the title is built from the invoice's kind, number
// and date.
CashRegisterReceipt::CashRegisterReceipt(const QString& number, const QString& invoiceNumber, Vendor* seller,
                                         Purchaser* payer, const QDate& date, const QDate& invoiceDate,
                                         const QString& place, const QString& currencyCode, double amount,
                                         int documentType)
    : seller_(sharedPart(seller)),
      payer_(sharedPart(payer)),
      date_(date),
      invoiceDate_(invoiceDate),
      number_(number),
      invoiceNumber_(invoiceNumber),
      place_(place),
      currency_(currencyCode),
      amount_(amount),
      documentType_(documentType) {}

CashRegisterReceipt::~CashRegisterReceipt() {
  // Each part is given up by releasing the reference taken at construction, not by deleting it,
  // since others may share it.
  seller_->release();
  payer_->release();
}

bool CashRegisterReceipt::locate(const QString& number, bool warn) {
  const bool found = DataAccessI::locateInTable(DatasetKind::KP, QStringLiteral("ID"), number, 0);
  if (!found && warn) showMessageById(58);
  return found;
}

// Searches the list's query, whereas locate searches the table that load and save work on; the two
// are not interchangeable.
bool CashRegisterReceipt::locateInList(const QString& number, bool warn) {
  const bool found = DataAccessI::locateInQuery(DatasetKind::KP, QStringLiteral("ID"), number, 0);
  if (!found && warn) showMessageById(58);
  return found;
}

// The receipt's own fields are taken over before the invoice is looked up, so after a false answer
// the object may already hold the new number and amount beside the old invoice data.
bool CashRegisterReceipt::load(const QString& number, bool warn) {
  try {
    if (!locate(number, warn)) return false;
    // locate has placed the table on the receipt, so the current row is the one to read.
    const platform::Dataset& row = *recordTable(DatasetKind::KP);
    invoiceNumber_ = row.asString(QStringLiteral("FAKTURA"));
    date_ = row.asDateTime(QStringLiteral("DATA")).date();
    number_ = row.asString(QStringLiteral("ID"));
    place_ = row.asString(QStringLiteral("MIEJSCE"));
    amount_ = row.asDouble(QStringLiteral("KWOTA"));
    if (!IInvoiceDocument::locate(invoiceNumber_, warn)) return false;
    const platform::Dataset& document = *recordTable(DatasetKind::Lumeno);
    // The invoice's values wait in locals and reach the fields only after both parties have
    // loaded; a failed load leaves the date, currency and kind as they were.
    const QString sellerIdent = document.asString(QStringLiteral("ID_SPRZEDAWCY"));
    const QString payerIdent = document.asString(QStringLiteral("ID_KONTRAHENTA"));
    const QDate invoiceDate = document.asDateTime(QStringLiteral("DATA_WYST")).date();
    const QString code = document.asString(QStringLiteral("WALUTA"));
    const int kind = int(document.asInteger(QStringLiteral("RODZAJ")));
    // The seller's load answers with a number of which only 1 is accepted here, while the payer's
    // answers with a plain yes or no.
    if (seller_->load(sellerIdent, true) != 1 || !payer_->load(payerIdent, true)) return false;
    invoiceDate_ = invoiceDate;
    currency_ = code;
    documentType_ = kind;
    return true;
  } catch (const std::exception& e) {
    logRecordError(kSource, QStringLiteral("CashRegisterReceipt::load"), e);
    showMessageById(58);
    return false;
  }
}

void CashRegisterReceipt::post(platform::Dataset& row) const {
  // The number is read from the field at the moment of writing, so a number given by the unit's
  // renumber step beforehand is the one stored.
  row.setValue(QStringLiteral("ID"), trimText(number_));
  row.setValue(QStringLiteral("FAKTURA"), trimText(invoiceNumber_));
  row.setValue(QStringLiteral("KWOTA"), amount_);
  row.setValue(QStringLiteral("MIEJSCE"), trimText(place_));
  row.setValue(QStringLiteral("DATA"), date_);
}

NewDocumentNumber CashRegisterReceipt::numberRequest(const NumberProposal& proposal) const {
  // Every receipt asks under kind 20, linked or not; documentType_ is the invoice's kind and would
  // be wrong here. The look-up runs without a message, as a number not found is an ordinary
  // answer.
  return rowNumber(kUnlinked, number_, date_, *seller_, payer_->getIdent(), proposal,
                   [](const QString& n) { return locate(n, false); });
}

bool CashRegisterReceipt::renewTakenProposal(NumberProposal& proposal) {
  // The leading :: is needed, because inside the class the bare name finds this method and hides
  // the free function.
  return ::renewTakenProposal(numberRequest(proposal), number_, proposal);
}

// False means that a party is missing, the table could not be opened, the user declined to
// overwrite, or the unit failed. The checks and the question come before the unit starts, so the
// first three write nothing.
bool CashRegisterReceipt::save(const NumberProposal& proposal) {
  if (!Vendor::exists(seller_->getIdent(), true)) return false;
  if (!Purchaser::exists(payer_->getIdent(), true)) return false;
  platform::Dataset* table = recordTable(DatasetKind::KP);
  if (!openForSave(table, kSource, QStringLiteral("CashRegisterReceipt::save"))) return false;
  const QString number = trimText(number_);
  const NewDocumentNumber request = numberRequest(proposal);
  QString previousInvoice;
  // The proposal another program stored meanwhile is not the user's to replace: the
  // document goes in as a new one under the next free number.
  const bool stored = replacesStoredDocument(request);
  if (stored) {
    // Overwriting may move the receipt to another invoice, so the old link is kept before the row
    // is replaced.
    previousInvoice = trimText(table->asString(QStringLiteral("FAKTURA")));
    if (!askQuestionById(8)) return false;
  }
  // The documents whose cash paid changes: this receipt's and the one it leaves.
  std::set<QString> invoices;
  // Moving a receipt from invoice A to B settles both, as A loses the cash and B gains it. If both
  // names are equal the set keeps one, and an empty name is left out.
  for (const QString& invoice : {trimText(invoiceNumber_), previousInvoice})
    if (!invoice.isEmpty()) invoices.insert(invoice);
  std::map<QString, std::optional<bool>> coveredBefore;
  // Read before the unit changes any receipt; inside the unit the earlier coverage could no longer
  // be told.
  for (const QString& invoice : invoices) coveredBefore[invoice] = coveredByCash(invoice);

  // The callbacks capture locals of this method by reference, so the unit may only be used until
  // save returns.
  DocumentRowUnit unit;
  unit.table = table;
  unit.stored = stored;
  // Looks for the trimmed number the save began with, not for one that renumber may have set
  // since.
  unit.relocate = [&] { return locate(number, false); };
  unit.number = request;
  unit.renumber = [this](const QString& claimed) { number_ = claimed; };
  unit.write = [&](platform::Dataset& row) { post(row); };
  unit.alsoInUnit = [&](BusinessWork& work) {
    for (const QString& invoice : invoices) {
      // Tests for a missing answer, not for "not covered": a stored false is settled like a stored
      // true. The message appears for the receipt's own invoice only, not for the one it leaves.
      if (!coveredBefore[invoice]) {
        // The document is not in LUMENO: the receipt is kept, as the cash list shows it.
        if (invoice == trimText(invoiceNumber_)) showMessageById(58);
        continue;
      }
      settleCashPaid(invoice, *coveredBefore[invoice], work);
    }
  };
  unit.source = kSource;
  unit.method = QStringLiteral("CashRegisterReceipt::save");
  const bool saved = saveDocumentRow(unit);
  // The documents' rows show what was committed (or what stayed).
  if (platform::Dataset* documents = recordTable(DatasetKind::Lumeno)) {
    try {
      // Runs after a failed save as well, and an error here is only logged, so it cannot change
      // the result of the save.
      if (documents->isOpen()) documents->refresh();
    } catch (const std::exception& e) {
      logRecordError(kSource, QStringLiteral("CashRegisterReceipt::save"), e);
    }
  }
  return saved;
}

// The title outside the printout carries the date with dashes; prepare passes the same date with
// dots.
QString CashRegisterReceipt::getPaymentTitle() const { return paymentTitle(formatDateDashes(invoiceDate_)); }

QString CashRegisterReceipt::paymentTitle(const QString& invoiceDate) const {
  // Kind 20 returns the free title. Kind 4 with number 12/A gives "Rachunek 12/A z " and the date,
  // and any other kind starts with "Faktura ".
  if (documentType_ == kUnlinked) return title_;
  return (documentType_ == kBill ? QStringLiteral("Rachunek ") : QStringLiteral("Faktura ")) + invoiceNumber_ +
         QStringLiteral(" z ") + invoiceDate;
}

QString CashRegisterReceipt::baseFileName() const {
  // Number 3/7 gives "Kasa_3_7_" and the payer's company. The cut to 100 comes last and covers the
  // whole name, so a long company loses its end and the number stays in front.
  return truncateText(QStringLiteral("Kasa_") + replaceSlashes(number_) + QLatin1Char('_') +
                          makeFileName(payer_->getCompany()),
                      100);
}

std::pair<bool, QString> CashRegisterReceipt::prepare(OutputMode mode) {
  platform::Report* report = getReport(kReceiptReport);
  if (!report) return {false, QString()};
  // A printout needs both parties still stored, the same condition that save sets.
  if (!Vendor::exists(seller_->getIdent(), true) || !Purchaser::exists(payer_->getIdent(), true))
    return {false, QString()};
  auto text = [&](const char* name, const QString& value) { report->setVariable(QLatin1String(name), quoteText(value)); };
  // The printout writes its dates as every other printout does, with dots.
  text("sData", formatDateDots(date_));
  text("sNumer", number_);
  text("sMiejsce", place_);
  text("sTresc", paymentTitle(formatDateDots(invoiceDate_)));
  // The amount goes over as text, rounded and with two fixed decimals, so 12.5 shows both decimal
  // places without formatting by the template.
  text("sWplata", formatFixed(roundTo(amount_, 2), 2));
  text("sWaluta", currency_);
  // Set without quoting because the words are already in script form. The currency may be "zł"
  // from an unlinked receipt or the code stored with an invoice, so amountInWords receives both
  // forms.
  report->setVariable(QStringLiteral("sSlownie"), amountInWords(amount_, currency_, 0));
  text("SprzedBasicPrintableData", seller_->getIssuerText());
  text("KontrBasicPrintableData", payer_->payerBlock());
  return runReport(mode, report, baseFileName());
}
