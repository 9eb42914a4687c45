/*
 * Prints a non-fiscal receipt on its compact template. The run needs the template and a registered
 * seller, then sums the VAT rates, sets the variables and binds the items and rates for the
 * report. The buyer is not checked against the register and serves only for the NIP line and the
 * file name.
 */
#include "documents/receipt/Paragon.h"

#include "core/convert/Converter.h"
#include "core/print/PrintSettings.h"
#include "documents/base/DocumentPrintout.h"
#include "documents/header/DocumentHeader.h"
#include "documents/items/IDocumentItems.h"
#include "documents/parts/Signature.h"
#include "documents/reportform/TFormReports.h"
#include "documents/words/AmountInWords.h"
#include "platform/report/Report.h"
#include "records/classification/DocumentTypes.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

namespace {
constexpr int kReceiptReport = 15;
}

// Static and given the template, so it needs no receipt; a template without the label is left as
// it is.
void paragon::setNipLabel(platform::Report* report, bool visible) {
  if (!report) return;
  if (auto* label = report->findObject(QStringLiteral("lblNipNabywcy"))) label->setVisible(visible);
}

// Number 15/07 without a buyer's company gives "Paragon_15_07_", with the last underscore kept.
QString paragon::baseFileName() const {
  return truncateText(QStringLiteral("Paragon_") + replaceSlashes(number_) + QLatin1Char('_') +
                          makeFileName(getPurchaser()->getCompany()),
                      100);
}

std::pair<bool, QString> paragon::prepare(OutputMode mode) {
  platform::Report* report = getReport(kReceiptReport);
  if (!report) return {false, QString()};
  // The seller's row becomes current; a walk-in buyer need not be in the register.
  if (!Vendor::exists(getVendor()->getIdent(), true)) return {false, QString()};
  IDocumentItems* items = getItems();
  const DocumentTypes& types = items->getDocumentType();
  const currency& money = items->getCurrency();
  const DocumentHeader& header = *getHeader();
  const Vendor& seller = *getVendor();
  // The buyer is optional as data only: the pointer is dereferenced here and in baseFileName, so a
  // Purchaser object must exist even when its fields are empty.
  const Purchaser& buyer = *getPurchaser();
  items->sumVatRates(false);

  // The line shows only when the document type asks for the NIP and the buyer has one. The
  // variable sNipNabywcy is set below in either case, so this label alone decides what is seen.
  setNipLabel(report, types.printPurchaserNip != 0 && !buyer.getNip().isEmpty());
  auto text = [&](const char* name, const QString& value) { report->setVariable(QLatin1String(name), quoteText(value)); };
  auto set = [&](const char* name, const QVariant& value) { report->setVariable(QLatin1String(name), value); };
  text("sNumer", number_);
  text("sWaluta", money.getCode(true));
  text("dDataWyst", formatDateDots(header.getIssueDate()));
  // A receipt always prints the day of the sale, whatever the month option says.
  text("sDataSprzed", formatDateDots(header.getSaleDate()));
  text("sForma", header.getPaymentForm(0));
  text("sNipNabywcy", buyer.getNip());
  set("sBrutto", items->getGross(false));
  set("sSlownie", amountInWords(items->getGross(false), money.getCode(true), 0));
  set("sNetto", items->getNet(false));
  set("sVAT", items->getVat(false));
  text("sBoldSprzedawca", seller.getDisplayName());
  text("sInfoSprzedawca", seller.getPrintText(0));
  text("sMiara", printOptions().getMeasureCaption());
  setBankAccountVariables(report, false);
  set("sTlo", seller.getBackgroundImagePath(true));

  // Only items and VAT rates are bound; unlike the RR printout, no seller or remarks data go to
  // the template.
  PrintoutData data;
  data.bindItems(*items);
  data.bindVatRates(*items);
  return runReport(mode, report, baseFileName());
}
