#pragma once

#include "documents/purchase/IReversedInvoice.h"

namespace platform {
class Report;
}

// The VAT RR invoice of the purchase table (kinds 32 and 33): the own company buys from a
// flat-rate farmer and issues the invoice. The farmer is the document's buyer record and
// prints as the supplier; the own company (the seller record) prints as the buyer. Kind 33
// deducts the contribution to the promotion fund of agricultural and food products.
class InvoiceRR final : public IReversedInvoice {
 public:
  // An empty document that load fills.
  explicit InvoiceRR(const LumenoPrintSettings* printOptions) : IReversedInvoice(printOptions) {}
  InvoiceRR(const LumenoPrintSettings* printOptions, const QString& number, IDocumentItems* items, Vendor* seller,
            Purchaser* buyer, signature* remarks, DocumentHeader* header, Purchaser* recipient)
      : IReversedInvoice(printOptions, number, items, seller, buyer, remarks, header, recipient) {}

  // Prints through the RR template (report kind 5); (false, empty) when nothing was run.
  std::pair<bool, QString> prepare(OutputMode mode) override;
  // Reads a stored document of the purchase table: number, paid and remaining amounts,
  // currency (the złoty back as "zł"), paid flag, price mode, exemption and items. An empty
  // number fails silently; an unknown one shows message 58 only with warn.
  bool load(const QString& number, bool warn);

  void setOptionalColumns(platform::Report* report, bool fundKind);
  // 0.1 % of the net value rounded to whole units first, in whole units.
  double promotionFund(bool inPln) const;
  // For kind 33 the value less the deduction, for kind 32 the value, for any other kind 0.
  double netAfterFund(bool inPln) const;
  double grossAfterFund(bool inPln) const;
};
