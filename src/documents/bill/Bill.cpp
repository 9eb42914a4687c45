/*
 * Prints a bill by filling the report template from the document's parts and then running it in
 * the requested output mode. The preparation first obtains the template and checks the parties,
 * and stops with false and an empty name if either fails. It then sets column visibility and
 * variables, binds the item, seller and remark data, and runs the report last, because the
 * template needs all of these by then. The variables common to sales printouts go through
 * PrintoutVariables; those particular to the bill are set directly here.
 */
#include "documents/bill/Bill.h"

#include "core/convert/Converter.h"
#include "core/print/PrintSettings.h"
#include "documents/base/DocumentPrintout.h"
#include "documents/base/PrintoutVariables.h"
#include "documents/header/DocumentHeader.h"
#include "documents/items/IDocumentItems.h"
#include "documents/parts/PrintFlags.h"
#include "documents/parts/Signature.h"
#include "documents/reportform/TFormReports.h"
#include "documents/words/AmountInWords.h"
#include "platform/report/Report.h"
#include "records/classification/DocumentTypes.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

namespace {
constexpr int kBillReport = 16;
}

void Bill::setColumnVisibility(platform::Report* report) {
  // Public and callable with any report, so null is accepted and does nothing.
  if (!report) return;
  IDocumentItems* items = getItems();
  auto show = [&](const char* name, bool visible) {
    // A template without an object of this name is left as it is, so a customised layout may drop
    // a column.
    if (auto* object = report->findObject(QLatin1String(name))) object->setVisible(visible);
  };
  show("lblRabat", items->hasDiscount());
  show("lblPKWiU", items->hasPkwiu());
  // The description needs both the print option and an item that has one; the other two columns
  // depend on the items alone.
  show("edtOpis", printOptions().getPrintWareDescription() && items->hasOpis());
}

QString Bill::baseFileName() const { return documentFileName(QStringLiteral("Rachunek_"), *this); }

std::pair<bool, QString> Bill::prepare(OutputMode mode) {
  platform::Report* report = getReport(kBillReport);
  if (!report) return {false, QString()};
  // Besides checking, this makes the seller's row current in the sellers table, from which the
  // template prints its pictures, so it has to come before the report runs.
  if (!checkParties()) return {false, QString()};
  IDocumentItems* items = getItems();
  const DocumentTypes& types = items->getDocumentType();
  const currency& money = items->getCurrency();
  const LumenoPrintSettings& options = printOptions();
  const printSettings& flags = getPrintFlags();
  const Vendor& seller = *getVendor();
  const signature& remarks = *getSignature();
  items->sumVatRates(false);

  PrintoutVariables v(*report);
  setColumnVisibility(report);
  v.set("bNapisFaktura", types.printBillHeader != 0);
  v.set("bLogo", seller.printsLogo());
  // Only the value 1 counts as pro forma here, whereas the bill header above is printed for any
  // non-zero value.
  v.set("bProforma", types.proForma == 1);
  v.setNumberDatesAndPlace(*this);
  setBankAccountVariables(report, true);
  v.set("sNetto", items->getNet(false));
  v.set("sVAT", items->getVat(false));
  v.set("sBrutto", items->getGross(false));
  v.text("sWaluta", money.getCode(true));
  const bool convert = PrintoutVariables::convertsToZloty(*items);
  // The flag is set in both cases, but the rate and converted totals only when it is true, so the
  // template must test it before using them.
  v.set("bPrzelicz", convert);
  if (convert) v.setZlotyTotals(*items);
  // Passed with set and not text because the words already come in script form; quoting them again
  // would print the quotes as content.
  v.set("sSlownie", amountInWords(items->getGross(false), money.getCode(false), 0));
  v.setParties(*this);
  const bool paidAndRemaining = flags.isOn(printSettings::PaidAndRemaining);
  v.set("bPozostalo", paidAndRemaining);
  // The two amounts follow the same pattern as the conversion: without the flag they are not
  // handed over.
  if (paidAndRemaining) {
    v.set("sWplacono", items->getPaid());
    v.set("sPozostalo", items->getRemaining());
  }
  v.text("sZamowienie", getHeader()->getOrder());
  v.setRemarksAndSignatures(*this);
  v.text("sPkwiu", options.getPkwiuCaption());
  v.text("sMiara", options.getMeasureCaption());
  v.set("bOryginal", flags.isOn(printSettings::PrintOriginal));
  v.set("sNaglowek", duplicateLabel(types.duplicate));
  v.set("sTlo", seller.getBackgroundImagePath(true));
  // The paid mark needs the print flag and a remaining amount of exactly zero; 0.01 left to pay
  // keeps it off.
  v.set("bZaplacona", flags.isOn(printSettings::PrintPaid) && items->getRemaining() == 0);

  // The object is not passed to runReport, but as a local it lives until that call has returned,
  // so the bindings must stay in this scope.
  PrintoutData data;
  data.bindItems(*items);
  data.bindSeller(seller);
  data.bindRemarks(remarks);
  return runReport(mode, report, baseFileName());
}
