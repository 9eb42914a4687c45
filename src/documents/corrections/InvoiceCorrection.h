#pragma once

#include "documents/corrections/CorrectionColumns.h"
#include "documents/corrections/ISalesCorrectionDocument.h"

// The printout of a correction of an invoice, an advance invoice or a receipt (template
// kind 2, "FakturaK_" files).
class InvoiceCorrection final : public ISalesCorrectionDocument {
 public:
  using ISalesCorrectionDocument::ISalesCorrectionDocument;

  std::pair<bool, QString> prepare(OutputMode mode) override;
  // The item columns by the flags (see CorrectionColumnFlags); nothing without a template.
  void setColumnVisibility(platform::Report* report, const CorrectionColumnFlags& flags);
};
