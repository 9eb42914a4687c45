#pragma once

#include "documents/base/IInvoiceDocument.h"

namespace platform {
class Report;
}

// A non-fiscal receipt (kind 7): stored among the sales invoices, where it may name a buyer
// who is not in the register, and printed on the program's own compact template (report
// kind 15). The buyer is optional: only its NIP and company name are printed.
class paragon final : public IInvoiceDocument {
 public:
  paragon(const LumenoPrintSettings* printOptions, const QString& number, IDocumentItems* items, Vendor* seller,
          Purchaser* buyer, signature* remarks, DocumentHeader* header, Purchaser* recipient)
      : IInvoiceDocument(printOptions, number, items, seller, buyer, remarks, header, recipient) {}

  // Checks the seller only (message 117), sets the variables and runs the template;
  // (false, empty) when nothing was run.
  std::pair<bool, QString> prepare(OutputMode mode) override;
  // Shows or hides the buyer's NIP line; nothing without a template.
  static void setNipLabel(platform::Report* report, bool visible);
  // "Paragon_" + the number with "_" for "/" + "_" + the buyer's company (nothing without a
  // buyer), at most 100 characters.
  QString baseFileName() const;
};
