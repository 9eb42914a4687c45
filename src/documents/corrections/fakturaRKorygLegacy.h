#pragma once

#include "documents/corrections/ISalesCorrectionDocument.h"

// The printout of a correction of an older VAT RR invoice kept among the sales invoices
// (template kind 3 in its older layout, "FakturaKR_" files): the ordinary party boxes.
class fakturaRKorygLegacy final : public ISalesCorrectionDocument {
 public:
  using ISalesCorrectionDocument::ISalesCorrectionDocument;

  std::pair<bool, QString> prepare(OutputMode mode) override;
  // lblPKWiU only when an item after has a PKWiU code.
  void setColumnVisibility(platform::Report* report);
};
