#pragma once

#include <QString>
#include <QStringList>

namespace platform {
class Report;
}

// Which item columns a correction printout shows, chosen from the VAT procedure of the
// items after and the extra-columns print flag.
struct CorrectionColumnFlags {
  bool vatAmount = true;    // lblKwotaVAT and dataStawkiVat
  bool grossPrice = false;  // lblCenaBrutto
  bool grossValue = true;   // lblWartBrutto
  bool netPrice = true;     // lblCenaNetto
  bool netValue = true;     // lblWartNetto
  bool vatColumns = true;   // lblVAT with the VAT headings
  bool moveVat = false;     // lblVAT moves left
  bool narrowGross = false; // lblCenaBrutto narrowed
  bool grossBasis = false;  // lblPodsBrutto

  bool operator==(const CorrectionColumnFlags&) const = default;
};

// The flags of an invoice correction (template kind 2) and of an EU invoice correction
// (template kind 4, which never narrows the gross price).
CorrectionColumnFlags invoiceCorrectionColumns(int vatProcedure, bool extraColumns);
CorrectionColumnFlags euCorrectionColumns(int vatProcedure, bool extraColumns);

// Template measures are given in the units of the original layout: 96 to the inch.
double templateUnits(double units);

// The left edge of lblVAT in template units: 500 where it stays; moved, 460 when the VAT,
// net value, gross price and gross value columns are shown and the net price is not, else
// 300.
int vatColumnLeft(const CorrectionColumnFlags& flags);

// Applies the flags to the template's objects: the columns, the VAT headings named, the
// VAT column's left edge, lblPKWiU (shown when an item has a PKWiU code) and
// lblPodtypLumeno (shown for any procedure but 0). With grossWidth, lblCenaBrutto is 52
// units wide when narrowed, else 70. Nothing happens without a template.
void applyCorrectionColumns(platform::Report* report, const CorrectionColumnFlags& flags,
                            const QStringList& vatHeadings, bool hasPkwiu, int vatProcedure, bool grossWidth);

// Shows lblPKWiU only when an item has a PKWiU code (the bill and RR corrections).
void showPkwiuColumn(platform::Report* report, bool hasPkwiu);
