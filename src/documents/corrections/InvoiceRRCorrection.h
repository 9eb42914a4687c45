#pragma once

#include "documents/corrections/ICorrectionDocument.h"

// A correction of a VAT RR invoice kept in the purchase table, stored in the RR correction
// table (table kind 7: LUMENO_KORYG_RR, list Q_Lumeno_koryg_RR, items
// WYST_POZYCJE_KORYG_RR) and printed with template kind 3 in its new layout ("FakturaKR_"
// files). In a VAT RR invoice the farmer (the buyer record) sells and the own company
// buys, so the printout swaps the party boxes.
class InvoiceRRCorrection final : public ICorrectionDocument {
 public:
  InvoiceRRCorrection(const LumenoPrintSettings* printSettings, const QString& number, const QString& correctedNumber,
                      IDocumentItems* itemsAfter, IDocumentItems* itemsBefore, DocumentHeader* header, Vendor* seller,
                      Purchaser* buyer, Purchaser* recipient, signature* remarks, const QString& reason);

  std::pair<bool, QString> prepare(OutputMode mode) override;
  // lblPKWiU only when an item after has a PKWiU code.
  void setColumnVisibility(platform::Report* report);

  static bool locate(const QString& number, bool warn);
  static bool locateInList(const QString& number, bool warn);
  static bool locateQuietly(const QString& correctedNumber);
};
