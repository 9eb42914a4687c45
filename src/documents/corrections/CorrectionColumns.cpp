/*
 * Chooses the columns of a correction printout and applies the choice to the template. The two
 * flag functions are pure and look only at the VAT procedure and the extra-columns flag;
 * applyCorrectionColumns then shows, hides, moves and resizes the objects by the flags it is
 * given.
 */
#include "documents/corrections/CorrectionColumns.h"

#include "platform/report/Report.h"
#include "platform/report/ReportTemplate.h"

namespace {

bool isMargin(int p) { return p >= 3 && p <= 6; }
bool isCashOrSelfBilling(int p) { return p == 8 || p == 9; }
constexpr int kReverseCharge = 7;

void show(platform::Report* report, const QString& name, bool visible) {
  // Templates need not have all the objects: a name that is not found is skipped.
  if (auto* object = report->findObject(name)) object->setVisible(visible);
}

}  // namespace

// Cash accounting and self-billing keep the VAT amount and the tax by rate: a correcting
// invoice states the corrected tax of each rate.
CorrectionColumnFlags invoiceCorrectionColumns(int p, bool e) {
  // The braces below fill the flags in the order the struct declares them, from vatAmount to
  // grossBasis, so a field added or moved there shifts these values without an error.
  CorrectionColumnFlags f;
  if (p == kReverseCharge) {
    f = {false, false, false, true, true, false, false, false, false};
  } else if (isMargin(p)) {
    f = {false, true, true, false, false, false, false, false, false};
  } else if (isCashOrSelfBilling(p)) {
    f = {true, true, true, false, e, true, true, false, true};
  } else {
    f = {true, e, true, true, true, true, false, e, false};
  }
  return f;
}

CorrectionColumnFlags euCorrectionColumns(int p, bool e) {
  CorrectionColumnFlags f;
  if (isCashOrSelfBilling(p)) {
    f = {true, true, true, false, e, true, true, false, true};
  } else if (isMargin(p)) {
    f = {false, true, true, false, false, false, false, false, false};
  } else if (p == kReverseCharge) {
    f = {false, false, false, true, true, false, false, false, false};
  } else {
    f = {true, e, true, true, true, true, false, false, false};
  }
  return f;
}

// Converts to millimetres: 500 units become about 132.3 and 300 become about 79.4.
double templateUnits(double units) { return units * 25.4 / 96.0; }

int vatColumnLeft(const CorrectionColumnFlags& f) {
  if (!f.moveVat) return 500;
  // Procedures 8 and 9 are the ones that set moveVat. With extra columns their net value is shown
  // and the edge is 460, without them it is 300.
  return f.vatColumns && f.netValue && f.grossPrice && f.grossValue && !f.netPrice ? 460 : 300;
}

void applyCorrectionColumns(platform::Report* report, const CorrectionColumnFlags& f, const QStringList& vatHeadings,
                            bool hasPkwiu, int vatProcedure, bool grossWidth) {
  // The columns are set visible or hidden explicitly, and lblVAT is moved even when its edge is
  // 500, so the result does not depend on how the template stood before.
  if (!report) return;
  show(report, QStringLiteral("lblKwotaVAT"), f.vatAmount);
  show(report, QStringLiteral("dataStawkiVat"), f.vatAmount);
  show(report, QStringLiteral("lblCenaBrutto"), f.grossPrice);
  show(report, QStringLiteral("lblWartBrutto"), f.grossValue);
  show(report, QStringLiteral("lblCenaNetto"), f.netPrice);
  show(report, QStringLiteral("lblWartNetto"), f.netValue);
  show(report, QStringLiteral("lblVAT"), f.vatColumns);
  for (const QString& heading : vatHeadings) show(report, heading, f.vatColumns);
  show(report, QStringLiteral("lblPodsBrutto"), f.grossBasis);
  show(report, QStringLiteral("lblPKWiU"), hasPkwiu);
  show(report, QStringLiteral("lblPodtypLumeno"), vatProcedure != 0);
  if (auto* vat = report->findObject(QStringLiteral("lblVAT"))) {
    const QRectF r = vat->geometry();
    vat->move(templateUnits(vatColumnLeft(f)), r.y());
  }
  if (grossWidth) {
    if (auto* gross = report->findObject(QStringLiteral("lblCenaBrutto")))
      gross->resize(templateUnits(f.narrowGross ? 52 : 70), gross->geometry().height());
  }
}

void showPkwiuColumn(platform::Report* report, bool hasPkwiu) {
  if (report) show(report, QStringLiteral("lblPKWiU"), hasPkwiu);
}
