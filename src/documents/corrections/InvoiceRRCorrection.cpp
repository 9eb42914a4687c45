/*
 * Ties the common correction class to the RR correction table and prints its documents with the
 * party boxes exchanged. The constructor and the searches pass kRRTable, so saving and finding use
 * the same table. During prepare the column step decides on the PKWiU column, and after the shared
 * variables the last step fills the seller box from the purchaser record and the other box from
 * the vendor record.
 */
#include "documents/corrections/InvoiceRRCorrection.h"

#include "core/convert/Converter.h"
#include "core/print/PrintSettings.h"
#include "documents/corrections/CorrectionColumns.h"
#include "documents/items/IDocumentItems.h"
#include "documents/parts/Signature.h"
#include "platform/report/Report.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

namespace {
constexpr int kReportKind = 3;
}

InvoiceRRCorrection::InvoiceRRCorrection(const LumenoPrintSettings* printSettings, const QString& number,
                                         const QString& correctedNumber, IDocumentItems* itemsAfter,
                                         IDocumentItems* itemsBefore, DocumentHeader* header, Vendor* seller,
                                         Purchaser* buyer, Purchaser* recipient, signature* remarks,
                                         const QString& reason)
    : ICorrectionDocument(printSettings, number, correctedNumber, itemsAfter, itemsBefore, header, seller, buyer,
                          recipient, remarks, reason, kRRTable) {}

// Searches the RR table only: a number stored just in the sales correction table is not found
// here.
bool InvoiceRRCorrection::locate(const QString& number, bool warn) {
  return ICorrectionDocument::locate(kRRTable, number, warn);
}

bool InvoiceRRCorrection::locateInList(const QString& number, bool warn) {
  return ICorrectionDocument::locateInList(kRRTable, number, warn);
}

bool InvoiceRRCorrection::locateQuietly(const QString& correctedNumber) {
  return ICorrectionDocument::locateQuietly(kRRTable, correctedNumber);
}

void InvoiceRRCorrection::setColumnVisibility(platform::Report* report) {
  showPkwiuColumn(report, getItems()->hasPkwiu());
}

std::pair<bool, QString> InvoiceRRCorrection::prepare(OutputMode mode) {
  return printCorrection(
      mode, kReportKind, false, QStringLiteral("FakturaKR_"), [&](platform::Report* r) { setColumnVisibility(r); },
      [&](platform::Report* r) {
        const bool swift = printOptions().getPrintSwift();
        // These references need existing objects. printCorrection deals with both parties before
        // it runs this step, so keep the dereferencing inside it rather than at the top of
        // prepare.
        const Purchaser& farmer = *getPurchaser();
        const Vendor& company = *getVendor();
        const signature& people = *getSignature();
        // Every text set through this helper is quoted first; the Boolean flags go to the report
        // directly.
        auto text = [&](const char* name, const QString& value) { r->setVariable(QLatin1String(name), quoteText(value)); };
        text("sBoldNaglSprzedawca", farmer.displayName());
        text("sNaglSprzedawca", farmer.detailsBlock(swift, 0));
        text("sBoldNaglKontrahent", company.getDisplayName());
        text("sNaglKontrahent", company.getPrintText(0));
        // The people are exchanged along with the boxes: the buyer's person stands under the
        // seller and the seller's person under the buyer. Changing one pair without the other
        // would put a name under the wrong party.
        text("sSprzedawca", people.getBuyerPerson());
        text("sKontrahent", people.getSellerPerson());
        r->setVariable(QStringLiteral("bKontrahent"), true);
        // The recipient texts are emptied and the flag is off, whatever recipient the constructor
        // was given.
        text("sBoldNaglOdbiorca", QString());
        text("sNaglOdbiorca", QString());
        r->setVariable(QStringLiteral("bOdbiorca"), false);
        // The account is the farmer's, since the farmer is the one who sells.
        text("sKonto", farmer.bankDetailsBlock(swift));
        // Chooses the new layout; fakturaRKorygLegacy uses the same template kind with false.
        r->setVariable(QStringLiteral("bNewRR"), true);
      });
}
