#pragma once

#include "documents/base/IInvoiceDocument.h"

// The EU invoice (kind 8): stored as a sales invoice, printed through report kind 6
// (FrxInvoiceEU) bilingually, the template's Polish captions over the same captions in the
// document's language, with the columns the VAT procedure needs.
class InvoiceEU final : public IInvoiceDocument {
 public:
  // The columns shown and the place of the VAT column, in the order setColumns takes them.
  struct Columns {
    bool vatAndHeadings = false;
    bool vatAmount = false;
    bool netPrice = false;
    bool netValue = false;
    bool grossPrice = false;
    bool grossValue = false;
    bool leftEdge = false;
    bool rateSummary = false;
    bool summaryGross = false;
    bool subtype = false;
  };

  using IInvoiceDocument::IInvoiceDocument;

  std::pair<bool, QString> prepare(OutputMode mode) override;

  // The captions in the language and the procedure's annotation in Polish and in it.
  static void setLabels(platform::Report* report, int vatProcedure, int language);
  // Shows and hides the columns; with leftEdge the VAT column starts at 460 when the VAT,
  // both net and both gross columns show without the VAT amount, else at 300; without it
  // at 500 (template units).
  static void setColumns(platform::Report* report, const Columns& columns);
  // The columns a VAT procedure prints, with or without the extra net and gross columns.
  static Columns columnsFor(int vatProcedure, bool extra);
  // The widths of the columns whose captions are longer in some languages (template units).
  void setColumnWidths(platform::Report* report, int language) const;
  static void setColumnWidthsFor(platform::Report* report, int language, int vatProcedure, bool extra);
  // The discount, PKWiU and description columns, each shown only when an item needs it.
  void setItemColumns(platform::Report* report);
  // "Faktura_" + the number with "_" for "/" + "_" + the buyer's company, at most 100.
  QString baseFileName() const;
};
