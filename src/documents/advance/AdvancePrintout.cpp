// The printout of an advance invoice (report kind 7): the ordered items and their totals,
// the advance with its split by VAT rate, the earlier advances of the chain and, on the
// final invoice, the settlement of what remains.

#include "documents/advance/AdvanceLayout.h"
#include "documents/advance/FakturaZal.h"

#include "core/convert/Converter.h"
#include "core/print/PrintSettings.h"
#include "database/TFormDatabase.h"
#include "database/reporting/DatasetRows.h"
#include "documents/base/DocumentPrintout.h"
#include "documents/header/DocumentHeader.h"
#include "documents/items/IDocumentItems.h"
#include "documents/lists/ListPrintout.h"
#include "documents/parts/AdvanceDocumentItems.h"
#include "documents/parts/PrintFlags.h"
#include "documents/parts/Signature.h"
#include "documents/reportform/TFormReports.h"
#include "documents/words/AmountInWords.h"
#include "platform/report/Report.h"
#include "records/classification/DocumentTypes.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

namespace {
constexpr int kAdvanceReport = 7;
}

// Shows the discount, PKWiU and description columns by what the items hold, the description also
// by the print option, and leaves the price and VAT columns to the layout.
void fakturaZal::setColumnVisibility(platform::Report* report, const AdvanceLayout& layout) const {
  if (!report) return;
  IDocumentItems* items = getItems();
  auto show = [&](const char* name, bool visible) {
    if (auto* object = report->findObject(QLatin1String(name))) object->setVisible(visible);
  };
  show("lblRabat", items->hasDiscount());
  show("lblPKWiU", items->hasPkwiu());
  show("edtOpis", printOptions().getPrintWareDescription() && items->hasOpis());
  applyAdvanceLayout(*report, layout);
}

QString fakturaZal::baseFileName() const {
  // A slash in the number would be read as a folder separator, so it is replaced. The number
  // stands before the company, so the cut to 100 characters takes the end of a long company name
  // first.
  return truncateText(QStringLiteral("Faktura_") + replaceSlashes(number_) + QLatin1Char('_') +
                          makeFileName(getPurchaser()->getCompany()),
                      100);
}

// Works in stages: the report and the earlier advances, the columns, the check of the parties, the
// sums, the variables, and last the bound rows and the run. Each failure before the run gives
// false with an empty text, and nothing is output.
std::pair<bool, QString> fakturaZal::prepare(OutputMode mode) {
  platform::Report* report = getReport(kAdvanceReport);
  if (!report) return {false, QString()};
  // Opens the dataset that is bound below as dynamicZaliczka. Going on after a failure would print
  // whatever rows that dataset held.
  if (!collectEarlierAdvances()) return {false, QString()};
  IDocumentItems* items = getItems();
  const DocumentTypes& types = items->getDocumentType();
  const printSettings& flags = getPrintFlags();
  // The extra columns change the result only for procedures 8 and 9 and the default case;
  // procedures 1 and 3 to 7 give the same layout with or without them.
  const AdvanceLayout layout = advanceLayout(types.vatProcedure, flags.isOn(printSettings::ExtraColumns));
  setColumnVisibility(report, layout);
  if (!checkParties()) return {false, QString()};

  const currency& money = items->getCurrency();
  const LumenoPrintSettings& options = printOptions();
  const DocumentHeader& header = *getHeader();
  const Vendor& seller = *getVendor();
  const Purchaser& buyer = *getPurchaser();
  const Purchaser& recipient = *getRecipient();
  const signature& remarks = *getSignature();
  // Keep this ahead of the split and of the totals read below, so that both follow the items as
  // summed here.
  items->sumVatRates(false);
  // The split is made anew from the items as they are now; its rows are what the template
  // lists as the advance by rate.
  advance_->calculate();

  // Two ways to hand over a value: text puts it through quoteText first, set passes it unchanged.
  // Free text from records, such as company names or remarks, goes through text.
  auto text = [&](const char* name, const QString& value) { report->setVariable(QLatin1String(name), quoteText(value)); };
  auto set = [&](const char* name, const QVariant& value) { report->setVariable(QLatin1String(name), value); };

  text("sBoldNaglSprzedawca", seller.getDisplayName());
  text("sNaglSprzedawca", seller.getPrintText(0));
  text("sBoldNaglKontrahent", buyer.displayName());
  text("sNaglKontrahent", buyer.detailsBlock(options.getPrintSwift(), 0));
  text("sBoldNaglOdbiorca", recipient.displayName());
  text("sNaglOdbiorca", recipient.detailsBlock(options.getPrintSwift(), 0));
  set("bOdbiorca", recipient.hasIdent());
  set("sTlo", seller.getBackgroundImagePath(true));
  set("bLogo", seller.printsLogo());
  text("sNumer", QStringLiteral("nr ") + number_);
  text("dDataWystawienia", formatDateDots(header.getIssueDate()));
  text("sDataWykonaniaUsl", header.getSaleDateText(flags.isOn(printSettings::SaleMonth)));
  text("sDataPlatnosci", header.getPaymentTerm(options.getPaymentTermDate(), true, 0));
  text("sMiejsce", header.getPlaceOfIssue());
  text("sForma", header.getPaymentForm(0));
  set("iTypLumeno", types.vatProcedure);
  set("sNetto", items->getNet(false));
  set("sVAT", items->getVat(false));
  set("sBrutto", items->getGross(false));
  // Of the sZAL values that follow, net, VAT and gross come from the split just calculated.
  // sZALKwota is instead the payment on this invoice plus the earlier ones: 200 now and 300 before
  // give 500.
  text("sWaluta", money.getCode(true));
  set("sZALNetto", advance_->getNet(false));
  set("sZALVAT", advance_->getVat(false));
  set("sZALBrutto", advance_->getGross(false));
  set("sZALKwota", roundTo(items->getPaid() + advance_->getPreviousAdvances(), 2));
  setBankAccountVariables(report, true);
  // The second set of amounts needs both a currency other than PLN and the option to print the
  // rate. Otherwise only bPrzelicz goes over, as false, and the variables ending in P are not set.
  const bool convert = money.getCode(false) != QStringLiteral("PLN") && money.getPrintRate();
  set("bPrzelicz", convert);
  if (convert) {
    text("sKurs", money.getRateText());
    set("sNettoP", items->getNet(true));
    set("sVATP", items->getVat(true));
    set("sBruttoP", items->getGross(true));
    set("sZALNettoP", advance_->getNet(true));
    set("sZALVATP", advance_->getVat(true));
    set("sZALBruttoP", advance_->getGross(true));
  }
  set("sSlownie", amountInWords(items->getGross(false), money.getCode(true), 0));
  set("sPozostalo", items->getRemaining());
  text("sZamowienie", header.getOrder());
  text("sDodatkowy", header.getExtraText());
  text("sSprzedawca", remarks.getSellerPerson());
  text("sKontrahent", remarks.getBuyerPerson());
  set("bKontrahent", remarks.getShowBuyerPerson());
  set("bPodpis", seller.printsSignature());
  text("sPkwiu", options.getPkwiuCaption());
  text("sMiara", options.getMeasureCaption());
  set("sNaglowek", duplicateLabel(types.duplicate));
  set("bOryginal", flags.isOn(printSettings::PrintOriginal));
  set("bKoncowa", types.advanceStage == 2);
  text("sPodstawaZwolnienia", items->getExemptionBasis());

  // These locals must live until runReport returns, because the report reads its rows through
  // them.
  PrintoutData data;
  data.bindItems(*items);
  data.bindSeller(seller);
  // Both row sources are declared before the bindings that take their addresses. C++ destroys
  // locals in reverse order, so each binding ends before the rows it points to. Without a database
  // the rows get a null dataset and the bindings a null pointer.
  DatasetRows split(FormDatabase ? FormDatabase->getTable(DatasetKind::StawkiVATZaliczka) : nullptr);
  DatasetRows earlier(FormDatabase ? FormDatabase->dataset(QStringLiteral("dynamicZaliczka")) : nullptr);
  const DataModuleBinding splitBinding(QStringLiteral("stawkiVATZaliczka"), FormDatabase ? &split : nullptr);
  const DataModuleBinding earlierBinding(QStringLiteral("dynamicZaliczka"), FormDatabase ? &earlier : nullptr);
  return runReport(mode, report, baseFileName());
}
