#pragma once

#include "documents/base/IMainDocument.h"

namespace platform {
class Dataset;
}

// The documents kept in the purchase table ZAKUPOWE with their items in POZYCJE_ZAK: the
// VAT RR invoice, which the own company issues when it buys from a flat-rate farmer, and
// the purchase invoice, which records a supplier's invoice. In both the seller part is the
// own company (here the buyer) and the buyer part is the farmer or the supplier; the
// stored columns keep their usual meaning (ID_SPRZEDAWCY the own company).
class IReversedInvoice : public IMainDocument {
 public:
  // All parts new and default.
  explicit IReversedInvoice(const LumenoPrintSettings* printOptions);
  // Without signature and recipient: default ones take their place.
  IReversedInvoice(const LumenoPrintSettings* printOptions, const QString& number, IDocumentItems* items,
                   Vendor* seller, Purchaser* buyer, DocumentHeader* header);
  IReversedInvoice(const LumenoPrintSettings* printOptions, const QString& number, IDocumentItems* items,
                   Vendor* seller, Purchaser* buyer, signature* remarks, DocumentHeader* header,
                   Purchaser* recipient);

  // The purchase-table member of the further kinds' storing: both parties must be stored
  // (message 117) and every text must fit its column (message 128, nothing written); asks
  // before a stored number is replaced (with ask). A new document adds its items'
  // quantities to the stock, whatever the items' skip-stock mark says, and advances the
  // seller's counter of its kind; a replaced one touches neither. The row, its item rows
  // (the old ones deleted), the stock and the counter are one unit of work: any failure
  // undoes all of it (message 128) and gives false.
  bool save(bool ask) override;
  // The 33 columns of the purchase row into the row (in insert or edit state), without
  // posting it.
  void post(platform::Dataset& row) const;

  // The purchase row of the number (NR_LUMENO, exact case) becomes the current row of
  // ZAKUPOWE; an empty number gives false at once and silently, a number not stored shows
  // message 58 when warn is set.
  static bool locate(const QString& number, bool warn);
  // The same on the purchase documents' list (the archive grid's query); here an empty
  // number with warn also shows message 58.
  static bool locateInList(const QString& number, bool warn);

 private:
  // Every text of the row and its items fits its column (message 128 names the first that
  // does not).
  bool textsFitColumns() const;
};
