#pragma once

#include "documents/corrections/ISalesCorrectionDocument.h"

// The printout of a bill's correction (template kind 17, "RachunekK_" files): gross
// amounts only, the net and VAT variables left alone.
class BillCorrection final : public ISalesCorrectionDocument {
 public:
  using ISalesCorrectionDocument::ISalesCorrectionDocument;

  std::pair<bool, QString> prepare(OutputMode mode) override;
  // lblPKWiU only when an item after has a PKWiU code.
  void setColumnVisibility(platform::Report* report);
};
