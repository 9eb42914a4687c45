/*
 * Builds cash receipts for the cash dialog and reads the invoice they belong to. Output, saving
 * and renumbering of a linked receipt each build a fresh receipt from the typed fields and the
 * invoice held here. Two pieces of state link the calls: the last proposed number, which a save or
 * a renewal compares against, and the number first shown to the user, kept when a renewal replaces
 * it. For print-then-save the order is therefore proposeNumber, renewTakenNumber, outputLinked,
 * saveLinked.
 */
#include "dialogs/cash/KasaModel.h"

#include "core/convert/Converter.h"
#include "database/payments/InvoicePayment.h"
#include "dialogs/common/AmountField.h"
#include "documents/archive/DerivedDocuments.h"
#include "documents/cash/CashRegisterReceipt.h"
#include "documents/cash/CashSettlement.h"
#include "platform/firebird/Dataset.h"
#include "records/classification/DocumentTypes.h"
#include "records/common/RecordSupport.h"
#include "records/numbering/Numeration.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

#include <utility>

namespace {
constexpr int kReceiptKind = 20;
const QString kAllGroups = QStringLiteral("-- wszyscy --");
}  // namespace

// A seller or purchaser passed in is shared with the caller; a null one is replaced by a new empty
// record, so the other methods can use both without a null check.
KasaModel::KasaModel(KasaInvoice invoice, Vendor* seller, Purchaser* purchaser)
    : invoice_(std::move(invoice)),
      seller_(seller ? SmartRef<Vendor>::share(seller) : SmartRef<Vendor>::adopt(new Vendor())),
      purchaser_(purchaser ? SmartRef<Purchaser>::share(purchaser) : SmartRef<Purchaser>::adopt(new Purchaser())) {}

KasaModel::~KasaModel() = default;

void KasaModel::fillSellers(QComboBox* box) { Vendor::fillComboBox(box, false); }
void KasaModel::fillContractors(QComboBox* box) { Purchaser::fillComboBox(box, kAllGroups, false); }

// The whole proposal is remembered, not just its number, because saveLinked and renewTakenNumber
// need it to know a proposed number from one typed by hand. Each call replaces the previous
// proposal.
QString KasaModel::proposeNumber(const QDate& date) {
  // A scheme that cannot be read tells so itself; the default scheme numbers then.
  Numeration scheme;
  scheme.load(seller_->getNumerationId());
  DocumentTypes kind;
  kind.kind = kReceiptKind;
  proposal_ = proposalOf(scheme, kind, date, purchaser_->getIdent(), seller_->getIdent());
  return proposal_.number;
}

std::unique_ptr<CashRegisterReceipt> KasaModel::createLinkedReceipt(const LinkedReceiptFields& fields) const {
  // The amount is the part of the payment that settles the invoice: with 80 owed and 100 paid, the
  // receipt is for 80 and the 20 of change does not appear on it.
  const CashSettlement settlement = settleCashPayment(amountValue(invoice_.amountDue), amountValue(fields.paid));
  return std::make_unique<CashRegisterReceipt>(trimText(fields.number), invoice_.number, seller_.get(),
                                               purchaser_.get(), fields.date, invoice_.date, fields.place,
                                               invoice_.currency, settlement.receiptAmount, invoice_.documentKind);
}

bool KasaModel::outputLinked(const LinkedReceiptFields& fields, OutputMode mode) {
  return createLinkedReceipt(fields)->prepare(mode).first;
}

bool KasaModel::saveLinked(const LinkedReceiptFields& fields) {
  const std::unique_ptr<CashRegisterReceipt> receipt = createLinkedReceipt(fields);
  // A failed save returns before the state is cleared, so the proposal and the first shown number
  // are still there for another try.
  if (!receipt->save(proposal_)) return false;
  // The proposal is used up: the number is a stored receipt's now.
  proposal_ = {};
  // After a renewal fields.number already holds the new number, so the first one is used instead.
  // If the window showed 5 and the renewal gave 6, the user is told of 5 and 6. The exchange
  // empties renewedFrom_, so the next receipt starts without it.
  tellNumberTakenMeanwhile(renewedFrom_.isEmpty() ? fields.number : std::exchange(renewedFrom_, QString()),
                           receipt->getNumber());
  return true;
}

bool KasaModel::renewTakenNumber(LinkedReceiptFields& fields) {
  const std::unique_ptr<CashRegisterReceipt> receipt = createLinkedReceipt(fields);
  // Only the first replaced number is kept: going from 5 to 6 and then to 7 still reports 5, the
  // one the user saw. When nothing is renewed, fields and renewedFrom_ stay as they are.
  if (!receipt->renewTakenProposal(proposal_)) return false;
  // The save tells the user of the number the window gave.
  if (renewedFrom_.isEmpty()) renewedFrom_ = fields.number;
  fields.number = receipt->getNumber();
  return true;
}

// Works on new records loaded from the typed ids, so the seller and purchaser of the invoice are
// not touched. The proposal plays no part, since this receipt is never saved.
bool KasaModel::outputUnlinked(const UnlinkedReceiptFields& fields, OutputMode mode) {
  auto seller = SmartRef<Vendor>::adopt(new Vendor());
  auto contractor = SmartRef<Purchaser>::adopt(new Purchaser());
  seller->load(trimText(fields.seller), true);
  contractor->load(trimText(fields.contractor), true);
  CashRegisterReceipt receipt(seller.get(), contractor.get(), fields.date, fields.place, amountValue(fields.amount),
                              fields.title);
  return receipt.prepare(mode).first;
}

// The result is empty both when no such invoice is stored and when its account cannot be worked
// out, so a caller cannot tell the two apart.
std::optional<KasaInvoice> readKasaInvoice(const QString& number) {
  std::optional<KasaInvoice> found;
  forEachRow(QStringLiteral("SELECT NR_LUMENO, ZAPLACONA, BRUTTO, WPLACONO, POZOSTALO, WPLACONO_KP, WALUTA, DATA_WYST, "
                            "MIEJSCE_WYST, RODZAJ, ID_SPRZEDAWCY, ID_KONTRAHENTA FROM LUMENO WHERE NR_LUMENO = ?"),
             {number}, [&](platform::Dataset& row) {
               // The first row with a readable account wins; any further rows are passed over.
               if (found) return;
               // Without its corrections what it owes is unknown: no receipt is offered then.
               const std::optional<InvoiceAccount> account = invoiceAccountOf(row);
               if (!account) return;
               const InvoicePayment payment = invoicePayment(*account);
               KasaInvoice invoice;
               // The flag is turned back into the coding of ZAPLACONA, where 0 means paid. The
               // remaining amount goes along because an invoice not marked paid may still owe
               // nothing.
               invoice.paid = receiptInvoiceAlreadyPaid(account->paidFlag ? 0 : 1, payment.remaining);
               // The document's value and what it owes are those after its corrections.
               invoice.gross = account->correctedGross();
               // Kept as text with two decimals; createLinkedReceipt turns it back into a number,
               // so the settlement works with the rounded amount.
               invoice.amountDue = formatFixed(payment.remaining, 2);
               invoice.currency = row.asString(QStringLiteral("WALUTA"));
               invoice.number = row.asString(QStringLiteral("NR_LUMENO"));
               invoice.date = row.asDateTime(QStringLiteral("DATA_WYST")).date();
               invoice.place = row.asString(QStringLiteral("MIEJSCE_WYST"));
               invoice.documentKind = int(row.asInteger(QStringLiteral("RODZAJ")));
               invoice.sellerIdent = row.asString(QStringLiteral("ID_SPRZEDAWCY"));
               invoice.purchaserIdent = row.asString(QStringLiteral("ID_KONTRAHENTA"));
               found = invoice;
             });
  return found;
}
