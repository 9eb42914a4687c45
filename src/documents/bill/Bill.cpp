#include "documents/bill/Bill.h"

#include "core/convert/Converter.h"
#include "core/print/PrintSettings.h"
#include "documents/base/DocumentPrintout.h"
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
  if (!report) return;
  IDocumentItems* items = getItems();
  auto show = [&](const char* name, bool visible) {
    if (auto* object = report->findObject(QLatin1String(name))) object->setVisible(visible);
  };
  show("lblRabat", items->hasDiscount());
  show("lblPKWiU", items->hasPkwiu());
  show("edtOpis", printOptions().getPrintWareDescription() && items->hasOpis());
}

QString Bill::baseFileName() const {
  return documentFileName(QStringLiteral("Rachunek_"), number_, getPurchaser()->getCompany());
}

std::pair<bool, QString> Bill::prepare(int mode) {
  platform::Report* report = getReport(kBillReport);
  if (!report) return {false, QString()};
  if (!checkParties()) return {false, QString()};
  IDocumentItems* items = getItems();
  const DocumentTypes& types = items->getDocumentType();
  const currency& money = items->getCurrency();
  const LumenoPrintSettings& options = printOptions();
  const printSettings& flags = getPrintFlags();
  const DocumentHeader& header = *getHeader();
  const Vendor& seller = *getVendor();
  const Purchaser& buyer = *getPurchaser();
  const Purchaser& recipient = *getRecipient();
  const signature& remarks = *getSignature();
  items->sumVatRates(false);

  auto text = [&](const char* name, const QString& value) { report->setVariable(QLatin1String(name), quoteText(value)); };
  auto set = [&](const char* name, const QVariant& value) { report->setVariable(QLatin1String(name), value); };

  setColumnVisibility(report);
  set("bNapisFaktura", types.printBillHeader != 0);
  set("bLogo", seller.printsLogo());
  set("bProforma", types.proForma == 1);
  text("sNumer", QStringLiteral("nr ") + number_);
  text("dDataWystawienia", formatDateDots(header.getIssueDate()));
  text("sDataWykonaniaUsl", header.getSaleDateText(flags.isOn(printSettings::SaleMonth)));
  text("sDataPlatnosci", header.getPaymentTerm(options.getPaymentTermDate(), true, 0));
  text("sMiejsce", header.getPlaceOfIssue());
  text("sForma", header.getPaymentForm(0));
  setBankAccountVariables(report, true);
  set("sNetto", items->getNet(false));
  set("sVAT", items->getVat(false));
  set("sBrutto", items->getGross(false));
  text("sWaluta", money.getCode(true));
  const bool convert = money.getCode(false) != QStringLiteral("PLN") && money.getPrintRate();
  set("bPrzelicz", convert);
  if (convert) {
    text("sKurs", money.getRateText());
    set("sNettoP", items->getNet(true));
    set("sVATP", items->getVat(true));
    set("sBruttoP", items->getGross(true));
  }
  set("sSlownie", amountInWords(items->getGross(false), money.getCode(false), 0));
  text("sBoldNaglSprzedawca", seller.getDisplayName());
  text("sNaglSprzedawca", seller.getPrintText(0));
  text("sBoldNaglKontrahent", buyer.displayName());
  text("sNaglKontrahent", buyer.detailsBlock(options.getPrintSwift(), 0));
  text("sBoldNaglOdbiorca", recipient.displayName());
  text("sNaglOdbiorca", recipient.detailsBlock(options.getPrintSwift(), 0));
  set("bOdbiorca", recipient.hasIdent());
  const bool paidAndRemaining = flags.isOn(printSettings::PaidAndRemaining);
  set("bPozostalo", paidAndRemaining);
  if (paidAndRemaining) {
    set("sWplacono", items->getPaid());
    set("sPozostalo", items->getRemaining());
  }
  text("sZamowienie", header.getOrder());
  set("iUwagi", remarks.getRemarksMode());
  text("sUwagi", remarks.getRemarks(0));
  text("sDodatkowy", header.getExtraText());
  text("sSprzedawca", remarks.getSellerPerson());
  text("sKontrahent", remarks.getBuyerPerson());
  set("bKontrahent", remarks.getShowBuyerPerson());
  set("bPodpis", seller.printsSignature());
  text("sPkwiu", options.getPkwiuCaption());
  text("sMiara", options.getMeasureCaption());
  set("bOryginal", flags.isOn(printSettings::PrintOriginal));
  set("sNaglowek", duplicateLabel(types.duplicate));
  set("sTlo", seller.getBackgroundImagePath(true));
  set("bZaplacona", flags.isOn(printSettings::PrintPaid) && items->getRemaining() == 0);

  PrintoutData data;
  data.bindItems(*items);
  data.bindSeller(seller);
  data.bindRemarks(remarks);
  return runReport(mode, report, baseFileName());
}
