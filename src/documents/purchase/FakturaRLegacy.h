#pragma once

#include "documents/base/IInvoiceDocument.h"

namespace platform {
class Report;
}

// The older VAT RR invoice (kinds 5 and 9), stored among the sales invoices and printed
// through the RR template: the document's seller record prints as the flat-rate farmer,
// its buyer record as the buyer, with the recipient box and the bank accounts of the
// common rule. Kind 9 deducts the contribution to the promotion fund.
class fakturaRLegacy final : public IInvoiceDocument {
 public:
  fakturaRLegacy(const LumenoPrintSettings* printOptions, const QString& number, IDocumentItems* items,
                 Vendor* seller, Purchaser* buyer, signature* remarks, DocumentHeader* header, Purchaser* recipient)
      : IInvoiceDocument(printOptions, number, items, seller, buyer, remarks, header, recipient) {}

  std::pair<bool, QString> prepare(OutputMode mode) override;

  void setOptionalColumns(platform::Report* report, bool fundKind);
  // 0.1 % of the net value, rounded once to whole units.
  double promotionFund(bool inPln) const;
  // For kind 9 the value less the deduction, for kind 5 the value, for any other kind 0.
  double netAfterFund(bool inPln) const;
  double grossAfterFund(bool inPln) const;
};
