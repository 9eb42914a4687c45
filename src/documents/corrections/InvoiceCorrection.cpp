/*
 * Prints a sales correction by handing printCorrection two steps: one that shows or hides the item
 * columns and one that sets the variables only this template needs. The column step runs before
 * the shared variables are set and the other after them, so the settlement amounts are already
 * computed when the second step reads them.
 */
#include "documents/corrections/InvoiceCorrection.h"

#include "core/convert/Converter.h"
#include "documents/items/IDocumentItems.h"
#include "documents/parts/PrintFlags.h"
#include "documents/words/AmountInWords.h"
#include "records/classification/DocumentTypes.h"
#include "platform/report/Report.h"

namespace {
constexpr int kReportKind = 2;
constexpr int kAdvanceInvoice = 2;
}  // namespace

void InvoiceCorrection::setColumnVisibility(platform::Report* report, const CorrectionColumnFlags& flags) {
  IDocumentItems* items = getItems();
  // The columns are switched under two sets of headings, one for the items before and one for the
  // items after.
  applyCorrectionColumns(report, flags, {QStringLiteral("NaglowkiPrzed"), QStringLiteral("NaglowkiPo")},
                         items->hasPkwiu(), items->getDocumentType().vatProcedure, true);
}

std::pair<bool, QString> InvoiceCorrection::prepare(OutputMode mode) {
  // Both steps capture these locals by reference, so they may run only until prepare returns.
  IDocumentItems* items = getItems();
  const int procedure = items->getDocumentType().vatProcedure;
  const bool extra = getPrintFlags().isOn(printSettings::ExtraColumns);
  return printCorrection(
      mode, kReportKind, false, QStringLiteral("FakturaK_"),
      [&](platform::Report* report) { setColumnVisibility(report, invoiceCorrectionColumns(procedure, extra)); },
      [&](platform::Report* report) {
        report->setVariable(QStringLiteral("bRodzajKorekty"), getCorrectionKind() == kAdvanceInvoice);
        report->setVariable(QStringLiteral("sPodtyp"), vatProcedureAnnotation(procedure, 0));
        report->setVariable(QStringLiteral("sRazemWplacono"), getTotalPaid());
        // The amount in words uses the plain currency code, so złoty go in as "PLN" and not "zł".
        report->setVariable(QStringLiteral("sSlownie"),
                            amountInWords(getSettlementAmount(), items->getCurrency().getCode(false), 0));
        report->setVariable(QStringLiteral("sPodstawaZwolnienia"), quoteText(items->getExemptionBasis()));
      });
}
