/*
 * Binds the common correction class to the sales correction table. The constructor and the three
 * static searches add only kSalesTable, so a correction built here is saved to the same table that
 * the searches look in. Storing, settlement and printing variables stay in ICorrectionDocument,
 * and the derived printout classes supply prepare.
 */
#include "documents/corrections/ISalesCorrectionDocument.h"

ISalesCorrectionDocument::ISalesCorrectionDocument(const LumenoPrintSettings* printSettings, const QString& number,
                                                   const QString& correctedNumber, IDocumentItems* itemsAfter,
                                                   IDocumentItems* itemsBefore, DocumentHeader* header, Vendor* seller,
                                                   Purchaser* buyer, Purchaser* recipient, signature* remarks,
                                                   const QString& reason)
    : ICorrectionDocument(printSettings, number, correctedNumber, itemsAfter, itemsBefore, header, seller, buyer,
                          recipient, remarks, reason, kSalesTable) {}

bool ISalesCorrectionDocument::locate(const QString& number, bool warn) {
  return ICorrectionDocument::locate(kSalesTable, number, warn);
}

bool ISalesCorrectionDocument::locateInList(const QString& number, bool warn) {
  return ICorrectionDocument::locateInList(kSalesTable, number, warn);
}

// Takes the number of the corrected document, unlike the two searches above, which take the
// correction's own number.
bool ISalesCorrectionDocument::locateQuietly(const QString& correctedNumber) {
  return ICorrectionDocument::locateQuietly(kSalesTable, correctedNumber);
}
