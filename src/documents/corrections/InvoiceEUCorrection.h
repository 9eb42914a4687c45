#pragma once

#include "documents/corrections/CorrectionColumns.h"
#include "documents/corrections/ISalesCorrectionDocument.h"

// The printout of an EU invoice's correction (template kind 4, "FakturaK_" files): its
// captions in the printout language of the items, its column widths per language.
class InvoiceEUCorrection final : public ISalesCorrectionDocument {
 public:
  using ISalesCorrectionDocument::ISalesCorrectionDocument;

  std::pair<bool, QString> prepare(OutputMode mode) override;
  // The item columns by the flags (see CorrectionColumnFlags); nothing without a template.
  void setColumnVisibility(platform::Report* report, const CorrectionColumnFlags& flags);
  // lblWartBrutto, lblCenaBrutto, lblVAT, lblNazwa and lblRazem by language (template units).
  void setColumnWidths(platform::Report* report, int language, int vatProcedure);
  // The caption variables in the language (the printout vocabulary) and the procedure's
  // annotation in Polish (sPodtyp) and in the language (sPodtypTranslate).
  void setTranslatedLabels(platform::Report* report, int language, int vatProcedure);

  // The caption variables and their vocabulary terms.
  struct Caption {
    const char* variable;
    int term;
  };
  static const std::vector<Caption>& captions();
};
