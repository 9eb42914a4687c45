/*
 * Holds the parts a printed document is made of (parties, header, remarks, items) and gives
 * derived documents the steps they share. The parts are reference-counted: the constructor takes a
 * reference to a part handed in or makes a default one, and the destructor gives it back, so a
 * newly built document has a full set. The post methods copy the parts into a table row, the
 * methods that set variables copy them into a report, and newNumber gathers what the numbering
 * needs.
 */
#include "documents/base/IMainDocument.h"

#include "core/convert/Converter.h"
#include "core/print/PrintSettings.h"
#include "documents/base/DocumentRowUnit.h"
#include "documents/header/DocumentHeader.h"
#include "documents/items/IDocumentItems.h"
#include "documents/parts/PrintFlags.h"
#include "documents/parts/Signature.h"
#include "platform/firebird/Dataset.h"
#include "platform/report/Report.h"
#include "records/banks/Bank.h"
#include "records/parties/DocumentPartyLink.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

namespace {

// A function-local static is built on first use and lives to the end of the program, so the
// reference that printOptions hands out stays valid.
const LumenoPrintSettings& freshOptions() {
  static const LumenoPrintSettings options;
  return options;
}

}  // namespace

IMainDocument::IMainDocument(const LumenoPrintSettings* printOptions)
    : IMainDocument(printOptions, QString(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) {}

IMainDocument::IMainDocument(const LumenoPrintSettings* printOptions, const QString& number, Vendor* seller,
                             Purchaser* buyer, Purchaser* recipient, DocumentHeader* header, signature* remarks,
                             IDocumentItems* items)
    : number_(number),
      printOptions_(printOptions),
      seller_(sharedPart(seller)),
      buyer_(sharedPart(buyer)),
      recipient_(sharedPart(recipient)),
      header_(sharedPart(header)),
      signature_(sharedPart(remarks)),
      items_(items ? items : newDocumentItems()) {
  // Only a list handed in needs another reference. One made by newDocumentItems already carries
  // the document's own, and a second would keep it alive after the destructor's release.
  if (items) items->addRef();
}

// Each release pairs with a reference held since construction; a part shared with another holder
// outlives this document.
IMainDocument::~IMainDocument() {
  items_->release();
  header_->release();
  seller_->release();
  buyer_->release();
  recipient_->release();
  signature_->release();
}

const LumenoPrintSettings& IMainDocument::printOptions() const {
  // The document's own settings win, then those of getPrintSettings, then the defaults. The
  // pointer is not owned, so the settings must outlive the document.
  if (printOptions_) return *printOptions_;
  if (const LumenoPrintSettings* run = getPrintSettings()) return *run;
  return freshOptions();
}

QDate IMainDocument::getIssueDate() const { return header_->getIssueDate(); }
QDate IMainDocument::getSaleDate() const { return header_->getSaleDate(); }
QDate IMainDocument::getPaymentDate() const { return header_->getPaymentDate(); }
QString IMainDocument::getOrder() const { return header_->getOrder(); }
double IMainDocument::getGross() const { return items_->getGross(false); }
double IMainDocument::getPaid() const { return items_->getPaid(); }
double IMainDocument::getRemaining() const { return items_->getRemaining(); }
QString IMainDocument::getCurrencyText() const { return items_->getCurrency().getCode(true); }

void IMainDocument::postPartyIds(platform::Dataset& row, bool withRecipient) const {
  setDocumentParty(row, QStringLiteral("ID_SPRZEDAWCY"), QStringLiteral("ID_SPRZEDAWCY2"), seller_->getIdent());
  setDocumentParty(row, QStringLiteral("ID_KONTRAHENTA"), QStringLiteral("ID_KONTRAHENTA2"), buyer_->getIdent());
  if (withRecipient)
    setDocumentParty(row, QStringLiteral("ID_ODBIORCY"), QStringLiteral("ID_ODBIORCY2"), recipient_->getIdent());
}

// A flag that is false leaves its columns untouched instead of emptying them, so on an edited row
// they keep their old values.
void IMainDocument::postHeaderFields(platform::Dataset& row, const QString& numberColumn, bool paymentTerm, bool order,
                                     bool place, bool saleMonth, bool eventAndColumn) const {
  row.setValue(numberColumn, trimText(number_));
  row.setValue(QStringLiteral("DATA_WYST"), header_->getIssueDate());
  row.setValue(QStringLiteral("DATA_PL"), header_->getPaymentDate());
  row.setValue(QStringLiteral("DATA_SP"), header_->getSaleDate());
  row.setValue(QStringLiteral("FORMA_PL"), header_->getPaymentForm(0));
  if (paymentTerm)
    row.setValue(QStringLiteral("TERMIN_PL"), header_->getPaymentTerm(printOptions().getPaymentTermDate(), false, 0));
  if (order) row.setValue(QStringLiteral("ZAMOWIENIE"), header_->getOrder());
  if (place) row.setValue(QStringLiteral("MIEJSCE_WYST"), header_->getPlaceOfIssue());
  if (saleMonth) row.setValue(QStringLiteral("MIES_SP"), getPrintFlags().isOn(printSettings::SaleMonth) ? 1 : 0);
  if (eventAndColumn) {
    row.setValue(QStringLiteral("ZDARZENIE"), header_->getEconomicEvent());
    row.setValue(QStringLiteral("KOL"), header_->getLedgerColumn());
  }
}

void IMainDocument::setBankAccountVariables(platform::Report* report, bool withSecond) const {
  if (!report) return;
  const bool swift = printOptions().getPrintSwift();
  // The buyer's default account takes precedence over the seller's. When the key is empty or its
  // record cannot be loaded, control falls through to the seller's texts for the document's
  // currency.
  const QString key = buyer_->getDefaultBankAccount();
  if (!key.isEmpty()) {
    Bank bank;
    if (bank.load(key, false)) {
      report->setVariable(QStringLiteral("sKonto"), quoteText(bank.detailsBlock(swift)));
      report->setVariable(QStringLiteral("sKonto2"), quoteText(QString()));
      return;
    }
  }
  const auto texts = seller_->getBankPrintTexts(items_->getCurrency().getCode(true), swift);
  report->setVariable(QStringLiteral("sKonto"), quoteText(texts.first));
  // Without withSecond the seller's second text is dropped and sKonto2 is not set here.
  if (withSecond) report->setVariable(QStringLiteral("sKonto2"), quoteText(texts.second));
}

void IMainDocument::setPartyVariables(platform::Report* report) const {
  if (!report) return;
  const bool swift = printOptions().getPrintSwift();
  // Texts pass through quoteText on their way to the report; bOdbiorca below is a flag and goes in
  // as it is.
  auto text = [&](const char* name, const QString& value) { report->setVariable(QLatin1String(name), quoteText(value)); };
  text("sBoldNaglSprzedawca", seller_->getDisplayName());
  text("sNaglSprzedawca", seller_->getPrintText(0));
  text("sBoldNaglKontrahent", buyer_->displayName());
  text("sNaglKontrahent", buyer_->detailsBlock(swift, 0));
  text("sBoldNaglOdbiorca", recipient_->displayName());
  text("sNaglOdbiorca", recipient_->detailsBlock(swift, 0));
  report->setVariable(QStringLiteral("bOdbiorca"), recipient_->hasIdent());
}

bool IMainDocument::checkParties(bool buyerMessage) const {
  // The seller comes first and a failure ends the check, so the buyer is not looked up and cannot
  // add a second message.
  if (!Vendor::exists(seller_->getIdent(), true)) return false;
  return Purchaser::exists(buyer_->getIdent(), buyerMessage);
}

NewDocumentNumber IMainDocument::newNumber(std::function<bool(const QString&)> isStored) const {
  NewDocumentNumber request;
  request.numerationId = getVendor()->getNumerationId();
  request.types = getItems()->getDocumentType();
  request.date = getHeader()->getIssueDate();
  request.purchaserIdent = getPurchaser()->getIdent();
  request.vendorIdent = getVendor()->getIdent();
  // Trimmed as in postHeaderFields, so the number checked and the number written agree.
  request.number = trimText(number_);
  // These marks tell the numbering that the number was proposed and not typed by the user, which
  // decides whether it may give way to the next free one when it was stored meanwhile.
  request.proposal = numberIsProposal_;
  request.proposedFromCounter = proposedFromCounter_;
  request.isStored = std::move(isStored);
  return request;
}
