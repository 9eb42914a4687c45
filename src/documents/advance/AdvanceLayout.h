#pragma once

// Which price and VAT columns an advance invoice prints, chosen by its VAT procedure: the
// margin schemes print gross only, reverse charge net only, the simplified invoice no
// gross price, the cash method and self-billing the rate column beside the gross columns
// (with the net ones when the extra columns are asked for).
struct AdvanceLayout {
  bool vatRate = true;       // lblVAT
  bool vatAmount = true;     // lblKwotaVAT
  bool netPrice = true;      // lblCenaNetto
  bool netValue = true;      // lblWartNetto
  bool grossPrice = false;   // lblCenaBrutto
  bool grossValue = true;    // lblWartBrutto
  bool placeVat = false;     // the rate column moves beside the shown price columns
  bool vatSummary = true;    // DataStawkiVAT, the split of the advance by rate
  bool grossSummary = false; // Podsumowanie and lblPodsBrutto

  // Left position of the rate column in the template's units: 460 when placed beside all
  // four price columns without a VAT amount, 300 when placed otherwise, 500 unplaced.
  int vatLeft() const;
  bool operator==(const AdvanceLayout&) const = default;
};

// The layout of a VAT procedure code; extraColumns is the print flag for the extra net and
// gross columns.
AdvanceLayout advanceLayout(int vatProcedure, bool extraColumns);

namespace platform {
class Report;
}

// Shows and hides the price and VAT columns of the advance invoice template and its split
// and summary bands. The rate column keeps its place in the item table, whose columns are
// laid out in order; its position in the template's units goes over as "iLewaVAT".
void applyAdvanceLayout(platform::Report& report, const AdvanceLayout& layout);
