#pragma once

#include "documents/base/IInvoiceDocument.h"

// The VAT invoice of LUMENO and its variants (kinds 0 invoice, 1 "mp", 2 margin, 3 internal,
// 10 with transfer, 14 simplified), printed through report kind 0 (FrxInvoice). Storing,
// loading and numbering are the base's; this class adds the printout: the template's
// variables, its columns by VAT procedure and print options, and the buyer's balance.
class Invoice final : public IInvoiceDocument {
 public:
  using IInvoiceDocument::IInvoiceDocument;

  // The column rules place and size objects in screen units of 96 to the inch; the
  // templates are laid out in millimetres.
  static constexpr double kTemplateUnit = 25.4 / 96.0;

  // Which item columns and summary objects the printout shows, chosen by VAT procedure.
  struct ColumnFlags {
    bool vatColumns = true;        // lblVAT, Naglowki, DataStawkiVat
    bool vatAmount = true;         // lblKwotaVAT
    bool netPrice = true;          // lblCenaNetto
    bool netValue = true;          // lblWartoscNetto
    bool grossPrice = false;       // lblCenaBrutto
    bool grossValue = true;        // lblWartoscBrutto
    bool moveVat = false;          // lblVAT moves left
    bool narrowGrossPrice = false; // lblCenaBrutto narrower
    bool netBeforeDiscount = false;
    bool grossSummary = false;     // lblPodsBrutto
    bool procedureNote = false;    // lblPodtypLumeno
    bool operator==(const ColumnFlags&) const = default;
  };
  // The flags of a VAT procedure; extraColumns is the print flag of the extra net and gross
  // columns, netBeforeDiscount the print option of the net price before the discount.
  static ColumnFlags columnFlags(int vatProcedure, bool extraColumns, bool netBeforeDiscount);

  // Fills template kind 0 and runs it in the output mode: (false, "") without the template
  // or when the seller or the buyer is not in its table (message 117).
  std::pair<bool, QString> prepare(OutputMode mode) override;
  // Shows, hides, moves and resizes the template's column objects; nothing without a
  // template.
  void setColumnVisibility(platform::Report* report, const ColumnFlags& flags);
  // The buyer's balance when the print options ask for it, else 0.
  double getBalance();
  // What the buyer owes on unpaid invoices less their cash receipts, with this invoice's
  // remaining amount added while it is not stored.
  double purchaserBalance();
  // No invoice of this seller to this buyer is later: issued on a later day, or on the same
  // day under a longer number, or an equally long one that sorts after this one.
  bool isLatestInvoice();
  // "Faktura_" + the number with "_" for "/" + "_" + the buyer's company, at most 100.
  QString baseFileName() const;
};
