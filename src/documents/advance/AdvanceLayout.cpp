/*
 * Chooses the printed columns from the VAT procedure and carries the choice to the report
 * template. advanceLayout only builds the set of flags, while applyAdvanceLayout alone touches the
 * report, so the choice can be worked out without one.
 */
#include "documents/advance/AdvanceLayout.h"

#include "platform/report/Report.h"

int AdvanceLayout::vatLeft() const {
  if (!placeVat) return 500;
  // Procedure 8 with the extra columns shows all four prices and gives 460; without them the net
  // columns are gone and it gives 300.
  return vatRate && netPrice && netValue && grossPrice && grossValue && !vatAmount ? 460 : 300;
}

AdvanceLayout advanceLayout(int vatProcedure, bool extraColumns) {
  AdvanceLayout l;
  switch (vatProcedure) {
    case 8:  // cash method
    case 9:  // self-billing
      // The values go by position in the order of the struct's fields, the seventh being placeVat.
      // Reordering the fields would change each case here without an error.
      l = {true, false, extraColumns, extraColumns, true, true, true, true, true};
      break;
    case 3:  // the margin schemes
    case 4:
    case 5:
    case 6:
      l = {false, false, false, false, true, true, false, false, false};
      break;
    case 7:  // reverse charge
      l = {false, false, true, true, false, false, false, false, false};
      break;
    case 1:  // simplified
      l = {true, true, true, true, false, true, false, false, false};
      break;
    default:  // standard and contractual gross prices
      l = {true, true, true, true, extraColumns, true, false, true, false};
  }
  return l;
}

void applyAdvanceLayout(platform::Report& report, const AdvanceLayout& layout) {
  auto show = [&](const char* name, bool visible) {
    // A name the template does not have is skipped.
    if (auto* object = report.findObject(QLatin1String(name))) object->setVisible(visible);
  };
  show("lblVAT", layout.vatRate);
  show("lblKwotaVAT", layout.vatAmount);
  show("lblCenaNetto", layout.netPrice);
  show("lblWartNetto", layout.netValue);
  show("lblCenaBrutto", layout.grossPrice);
  show("lblWartBrutto", layout.grossValue);
  show("lblPodsBrutto", layout.grossSummary);
  report.setVariable(QStringLiteral("bDataStawkiVAT"), layout.vatSummary);
  report.setVariable(QStringLiteral("bPodsumowanie"), layout.grossSummary);
  report.setVariable(QStringLiteral("iLewaVAT"), layout.vatLeft());
}
