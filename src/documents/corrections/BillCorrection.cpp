/*
 * Runs the shared correction printing with its withoutVat argument true and no variables of its
 * own; the column step there runs before the variables are set.
 */
#include "documents/corrections/BillCorrection.h"

#include "documents/corrections/CorrectionColumns.h"
#include "documents/items/IDocumentItems.h"

namespace {
constexpr int kReportKind = 17;
}

void BillCorrection::setColumnVisibility(platform::Report* report) { showPkwiuColumn(report, getItems()->hasPkwiu()); }

std::pair<bool, QString> BillCorrection::prepare(OutputMode mode) {
  return printCorrection(
      mode, kReportKind, true, QStringLiteral("RachunekK_"), [&](platform::Report* r) { setColumnVisibility(r); }, {});
}
