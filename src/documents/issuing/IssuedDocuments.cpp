/*
 * Turns a document's classification and the wanted output into one concrete document object.
 * issuedClassFor decides the class first: corrections go through correctionClass, everything else
 * through ownClass, and a pro forma replaces the kind's own class only at saving.
 * buildIssuedDocument switches on that answer and either uses one of three templates, which fix
 * the constructor argument order, or spells out the call for a class that takes other values. A
 * classification with no class travels through as None and ends as a null pointer. A new class
 * therefore needs an enum value, a branch in the choice, a name and a branch in the builder.
 */
#include "documents/issuing/IssuedDocuments.h"

#include "core/memory/SmartClass.h"
#include "documents/advance/FakturaZal.h"
#include "documents/bill/Bill.h"
#include "documents/corrections/BillCorrection.h"
#include "documents/corrections/InvoiceCorrection.h"
#include "documents/corrections/InvoiceEUCorrection.h"
#include "documents/corrections/InvoiceRRCorrection.h"
#include "documents/corrections/fakturaRKorygLegacy.h"
#include "documents/eu/InvoiceEU.h"
#include "documents/export/InvoiceExport.h"
#include "documents/foreign/ForeignInvoices.h"
#include "documents/invoice/Invoice.h"
#include "documents/order/Zlecenie.h"
#include "documents/header/DocumentHeader.h"
#include "documents/parts/AdvanceDocumentItems.h"
#include "documents/proforma/FakturaProForma.h"
#include "documents/purchase/FakturaRLegacy.h"
#include "documents/purchase/InvoiceRR.h"
#include "documents/purchase/PurchaseInvoice.h"
#include "documents/receipt/Paragon.h"
#include "documents/release/Wydanie.h"
#include "records/classification/DocumentTypes.h"

namespace {

// The class a kind is printed and stored with when it is neither a correction nor a pro
// forma being saved.
IssuedClass ownClass(const DocumentTypes& types) {
  // Several kinds share one class, so the kind cannot be recovered from the result. Code that
  // needs the finer difference has to keep reading types.kind, as the pro forma branch of
  // buildIssuedDocument does.
  switch (types.kind) {
    case 0: case 1: case 2: case 3: case 10: case 14: return IssuedClass::Invoice;
    case 4: return IssuedClass::Bill;
    case 5: case 9: return IssuedClass::RLegacy;
    case 6: return IssuedClass::Advance;
    case 7: return IssuedClass::Receipt;
    case 8: return IssuedClass::EU;
    case 11: return IssuedClass::Purchase;
    case 12: return IssuedClass::Export;
    case 13: return IssuedClass::Order;
    case 16: return IssuedClass::Release;
    case 31:
      // Only kind 31 looks at the country. An unlisted country gives None instead of falling back
      // to one of the three languages.
      switch (types.foreignCountry) {
        case 0: return IssuedClass::ForeignGb;
        case 1: return IssuedClass::ForeignDe;
        case 2: return IssuedClass::ForeignIe;
        default: return IssuedClass::None;
      }
    case 32: case 33: return IssuedClass::RR;
    default: return IssuedClass::None;
  }
}

// The grouping differs from ownClass: advance invoices (6) and receipts (7) have classes of their
// own but are corrected with the ordinary InvoiceCorrection. Kinds 11, 12, 13, 16 and 31 have an
// own class yet reach the default here, so their corrections yield None.
IssuedClass correctionClass(int kind) {
  switch (kind) {
    case 0: case 1: case 2: case 3: case 10: case 14: case 6: case 7: return IssuedClass::InvoiceCorrection;
    case 4: return IssuedClass::BillCorrection;
    case 5: case 9: return IssuedClass::RLegacyCorrection;
    case 8: return IssuedClass::EUCorrection;
    case 32: case 33: return IssuedClass::RRCorrection;
    default: return IssuedClass::None;
  }
}

// The classes built from print settings, number, items, seller, buyer, signature, header and
// recipient.
template <class T>
std::unique_ptr<IMainDocument> withRecipient(const IssuedDocumentParts& p, const QString& number) {
  // T's constructor must accept exactly this order. Seller and purchaser come before the remarks
  // and header, and the recipient is last. The number is passed separately because the caller has
  // trimmed it, while p.number is still the raw text.
  return std::make_unique<T>(p.printSettings, number, p.items, p.seller, p.purchaser, p.remarks, p.header,
                             p.recipient);
}

// The foreign-language invoices: as above, without a recipient.
template <class T>
std::unique_ptr<IMainDocument> withoutRecipient(const IssuedDocumentParts& p, const QString& number) {
  // A class belongs here only when its constructor ends at the header; p.recipient is dropped
  // without notice for these documents.
  return std::make_unique<T>(p.printSettings, number, p.items, p.seller, p.purchaser, p.remarks, p.header);
}

// The corrections: the corrected number, the items after and before, then the parts.
template <class T>
std::unique_ptr<IMainDocument> correction(const IssuedDocumentParts& p, const QString& number) {
  // The order differs from the other two templates: the header comes before the parties and the
  // remarks after them. p.items are the items after the correction and p.correctedItems those
  // before it, so swapping the two would reverse the correction.
  return std::make_unique<T>(p.printSettings, number, p.correctedNumber, p.items, p.correctedItems, p.header,
                             p.seller, p.purchaser, p.recipient, p.remarks, p.correctionReason);
}

}  // namespace

// The correction flag is tested before anything else, so a correction that also carries the pro
// forma flag still gets a correction class. For the rest the own class is worked out first,
// because the pro forma test needs to know whether there is one.
IssuedClass issuedClassFor(const DocumentTypes& types, std::optional<OutputMode> output) {
  if (types.correction != 0) return correctionClass(types.kind);
  const IssuedClass own = ownClass(types);
  // A receipt is stored as a receipt and a foreign invoice as itself, pro forma or not.
  if (types.proForma != 1 || output != kSaveOnly || own == IssuedClass::None || own == IssuedClass::Receipt ||
      types.kind == 31)
    return own;
  // Reached only by a pro forma being saved. Kind 12 with proForma 1 gives ProForma for kSaveOnly
  // but Export for a printing mode; kind 7 gives Receipt in both cases, and kind 15 stays None.
  return IssuedClass::ProForma;
}

// The switch has no default, so a compiler can warn when a new enumerator lacks a name. The
// results are string literals: they live as long as the program and must not be freed.
const char* issuedClassName(IssuedClass issuedClass) {
  switch (issuedClass) {
    case IssuedClass::None: return "null";
    case IssuedClass::Invoice: return "Invoice";
    case IssuedClass::Bill: return "Bill";
    case IssuedClass::RLegacy: return "fakturaRLegacy";
    case IssuedClass::Advance: return "fakturaZal";
    case IssuedClass::Receipt: return "paragon";
    case IssuedClass::EU: return "InvoiceEU";
    case IssuedClass::Purchase: return "PurchaseInvoice";
    case IssuedClass::Export: return "InvoiceExport";
    case IssuedClass::Order: return "zlecenie";
    case IssuedClass::Release: return "wydanie";
    case IssuedClass::ForeignGb: return "invoiceGb";
    case IssuedClass::ForeignDe: return "rechnung";
    case IssuedClass::ForeignIe: return "invoiceIe";
    case IssuedClass::RR: return "InvoiceRR";
    case IssuedClass::ProForma: return "fakturaProForma";
    case IssuedClass::InvoiceCorrection: return "InvoiceCorrection";
    case IssuedClass::BillCorrection: return "BillCorrection";
    case IssuedClass::RLegacyCorrection: return "fakturaRKorygLegacy";
    case IssuedClass::EUCorrection: return "InvoiceEUCorrection";
    case IssuedClass::RRCorrection: return "InvoiceRRCorrection";
  }
  // Reached only by a value outside the enumerators, which is named like None.
  return "null";
}

// The pointers in the parts are handed on as they are; only the header is tested for null, because
// it is the only one dereferenced here. The output mode serves the choice of class alone and is
// not passed to the document.
std::unique_ptr<IMainDocument> buildIssuedDocument(const DocumentTypes& types, std::optional<OutputMode> output,
                                                   const IssuedDocumentParts& p) {
  const QString number = p.number.trimmed();
  const QString extraText = p.header ? p.header->getExtraText() : QString();
  switch (issuedClassFor(types, output)) {
    case IssuedClass::None:
      return nullptr;
    case IssuedClass::Invoice: return withRecipient<Invoice>(p, number);
    case IssuedClass::Bill: return withRecipient<Bill>(p, number);
    case IssuedClass::RLegacy: return withRecipient<fakturaRLegacy>(p, number);
    case IssuedClass::Receipt: return withRecipient<paragon>(p, number);
    case IssuedClass::EU: return withRecipient<InvoiceEU>(p, number);
    case IssuedClass::RR: return withRecipient<InvoiceRR>(p, number);
    case IssuedClass::ForeignGb: return withoutRecipient<invoiceGb>(p, number);
    case IssuedClass::ForeignDe: return withoutRecipient<rechnung>(p, number);
    case IssuedClass::ForeignIe: return withoutRecipient<invoiceIe>(p, number);
    case IssuedClass::InvoiceCorrection: return correction<InvoiceCorrection>(p, number);
    case IssuedClass::BillCorrection: return correction<BillCorrection>(p, number);
    case IssuedClass::RLegacyCorrection: return correction<fakturaRKorygLegacy>(p, number);
    case IssuedClass::EUCorrection: return correction<InvoiceEUCorrection>(p, number);
    case IssuedClass::RRCorrection: return correction<InvoiceRRCorrection>(p, number);
    case IssuedClass::Advance: {
      // The document keeps the wrapper by a reference of its own.
      const auto advance = SmartRef<advanceDocumentItems>::adopt(new advanceDocumentItems(p.items, p.previousAdvances));
      // The document is constructed before the local reference goes out of scope, so its own
      // reference already holds the wrapper when this one is released. Passing a bare new object
      // instead would leave the creating reference with no owner.
      return std::make_unique<fakturaZal>(p.printSettings, number, advance.get(), p.seller, p.purchaser, p.remarks,
                                          p.header, p.recipient, p.previousAdvanceNumber);
    }
    case IssuedClass::Purchase:
      // This constructor takes neither remarks nor a recipient, so it fits none of the templates.
      return std::make_unique<PurchaseInvoice>(p.printSettings, number, p.items, p.seller, p.purchaser, p.header);
    case IssuedClass::Export:
      return std::make_unique<InvoiceExport>(p.printSettings, number, p.items, p.seller, p.purchaser, p.remarks,
                                             p.header, p.recipient, p.packageWeight, p.deliveryTerms);
    case IssuedClass::Order:
      return std::make_unique<zlecenie>(p.printSettings, number, p.items, p.seller, p.purchaser, p.recipient, p.header,
                                        p.remarks, p.clientInfo, p.sellerInfo, p.orderTitle);
    case IssuedClass::Release:
      return std::make_unique<wydanie>(p.printSettings, number, p.releaseHeading, 1, p.items, p.seller, p.purchaser,
                                       p.remarks, p.header, p.printPrices, extraText);
    case IssuedClass::ProForma: {
      // One pro forma class serves all kinds, so the export texts are filtered here. For kind 12
      // the weight and terms are passed on; for kind 0 both arrive empty even if the tab still
      // holds values.
      const bool exportKind = types.kind == 12;
      return std::make_unique<fakturaProForma>(p.printSettings, number, p.items, p.seller, p.purchaser, p.remarks,
                                               p.header, p.recipient, exportKind ? p.packageWeight : QString(),
                                               exportKind ? p.deliveryTerms : QString());
    }
  }
  return nullptr;
}

// All three conditions must hold. An archived document with a stored ident in a batch gives true;
// the same document opened interactively gives false, so the party chosen in the tab stays.
bool storedPartyApplies(bool fromArchive, const QString& storedIdent, bool interactive) {
  return fromArchive && !storedIdent.isEmpty() && !interactive;
}
