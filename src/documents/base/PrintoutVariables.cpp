/*
 * Hands a sales document's seller, buyer, recipient, header, remarks and item totals to one report
 * template as named variables. Each setter reads the document or its items and passes the values
 * on to the report held by reference, so the report has to outlive this object. Texts go through
 * the quoting step, while flags and amounts go over as they are. A caller asks convertsToZloty
 * first and calls setZlotyTotals only on a yes.
 */
#include "documents/base/PrintoutVariables.h"

#include "documents/base/DocumentPrintout.h"

#include "core/convert/Converter.h"
#include "core/print/PrintSettings.h"
#include "documents/base/IMainDocument.h"
#include "documents/header/DocumentHeader.h"
#include "documents/items/IDocumentItems.h"
#include "documents/parts/PrintFlags.h"
#include "documents/parts/Signature.h"
#include "platform/report/Report.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

QString documentFileName(const QString& prefix, const IMainDocument& document) {
  // The buyer's company is part of the name, so two documents with the same number but different
  // buyers get different file names.
  return documentFileName(prefix, document.getNumber(), document.getPurchaser()->getCompany());
}

void PrintoutVariables::text(const char* name, const QString& value) {
  // Without the quoting the report would get the bare text instead of a literal, so free text
  // belongs here and not in set.
  report_.setVariable(QLatin1String(name), quoteText(value));
}

void PrintoutVariables::set(const char* name, const QVariant& value) { report_.setVariable(QLatin1String(name), value); }

void PrintoutVariables::setParties(const IMainDocument& document) {
  // The parts are dereferenced without a null test; this rests on the document's rule that a null
  // part is replaced by a default one.
  const bool swift = document.printOptions().getPrintSwift();
  const Vendor& seller = *document.getVendor();
  const Purchaser& buyer = *document.getPurchaser();
  const Purchaser& recipient = *document.getRecipient();
  text("sBoldNaglSprzedawca", seller.getDisplayName());
  text("sNaglSprzedawca", seller.getPrintText(0));
  text("sBoldNaglKontrahent", buyer.displayName());
  text("sNaglKontrahent", buyer.detailsBlock(swift, 0));
  text("sBoldNaglOdbiorca", recipient.displayName());
  text("sNaglOdbiorca", recipient.detailsBlock(swift, 0));
  set("bOdbiorca", recipient.hasIdent());
}

void PrintoutVariables::setNumberDatesAndPlace(const IMainDocument& document) {
  const DocumentHeader& header = *document.getHeader();
  text("sNumer", QStringLiteral("nr ") + document.getNumber());
  text("dDataWystawienia", formatDateDots(header.getIssueDate()));
  text("sDataWykonaniaUsl", header.getSaleDateText(getPrintFlags().isOn(printSettings::SaleMonth)));
  text("sDataPlatnosci", header.getPaymentTerm(document.printOptions().getPaymentTermDate(), true, 0));
  text("sMiejsce", header.getPlaceOfIssue());
  text("sForma", header.getPaymentForm(0));
}

bool PrintoutVariables::convertsToZloty(IDocumentItems& items) {
  const currency& money = items.getCurrency();
  // Both conditions must hold: a EUR document whose rate is to be printed converts, one without
  // the printed rate does not, and a PLN document does not even if its rate is marked for
  // printing.
  return money.getCode(false) != QStringLiteral("PLN") && money.getPrintRate();
}

void PrintoutVariables::setZlotyTotals(IDocumentItems& items) {
  // The amounts below are read with true, which gives the converted totals; the document-currency
  // totals are read with false.
  text("sKurs", items.getCurrency().getRateText());
  set("sNettoP", items.getNet(true));
  set("sVATP", items.getVat(true));
  set("sBruttoP", items.getGross(true));
}

void PrintoutVariables::setRemarksAndSignatures(const IMainDocument& document) {
  // The group draws on three parts: remarks and persons come from the signature part, the extra
  // text from the header, and the signature flag from the seller.
  const signature& remarks = *document.getSignature();
  set("iUwagi", remarks.getRemarksMode());
  text("sUwagi", remarks.getRemarks(0));
  text("sDodatkowy", document.getHeader()->getExtraText());
  text("sSprzedawca", remarks.getSellerPerson());
  text("sKontrahent", remarks.getBuyerPerson());
  set("bKontrahent", remarks.getShowBuyerPerson());
  set("bPodpis", document.getVendor()->printsSignature());
}
