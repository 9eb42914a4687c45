/*
 * Prints the older kind of RR correction, stored in the sales correction table. It shares template
 * kind 3 and the file prefix with InvoiceRRCorrection, but sets bNewRR to false and leaves the
 * party variables as printCorrection prepared them.
 */
#include "documents/corrections/fakturaRKorygLegacy.h"

#include "documents/corrections/CorrectionColumns.h"
#include "documents/items/IDocumentItems.h"
#include "platform/report/Report.h"

namespace {
constexpr int kReportKind = 3;
}

void fakturaRKorygLegacy::setColumnVisibility(platform::Report* report) {
  showPkwiuColumn(report, getItems()->hasPkwiu());
}

std::pair<bool, QString> fakturaRKorygLegacy::prepare(OutputMode mode) {
  return printCorrection(
      mode, kReportKind, false, QStringLiteral("FakturaKR_"), [&](platform::Report* r) { setColumnVisibility(r); },
      [](platform::Report* r) { r->setVariable(QStringLiteral("bNewRR"), false); });
}
