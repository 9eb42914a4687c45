#pragma once

#include "documents/base/IInvoiceDocument.h"

// A bill ("rachunek", kind 4): stored like an invoice, printed with gross unit prices and
// gross values only, through report kind 16 (FrxBill).
class Bill final : public IInvoiceDocument {
 public:
  using IInvoiceDocument::IInvoiceDocument;

  std::pair<bool, QString> prepare(OutputMode mode) override;
  // The discount, PKWiU and description columns, each shown only when an item needs it.
  void setColumnVisibility(platform::Report* report);
  // "Rachunek_" + the number with "_" for "/" + "_" + the buyer's company, at most 100.
  QString baseFileName() const;
};
