#pragma once

#include "documents/purchase/IReversedInvoice.h"

// A supplier's invoice recorded in the purchase table (kind 11). It is stored only: the
// program prints nothing for it.
class PurchaseInvoice final : public IReversedInvoice {
 public:
  PurchaseInvoice(const LumenoPrintSettings* printOptions, const QString& number, IDocumentItems* items,
                  Vendor* seller, Purchaser* buyer, DocumentHeader* header)
      : IReversedInvoice(printOptions, number, items, seller, buyer, header) {}

  // Nothing is shown, printed or written, whatever the mode.
  std::pair<bool, QString> prepare(OutputMode) override { return {false, QString()}; }
};
