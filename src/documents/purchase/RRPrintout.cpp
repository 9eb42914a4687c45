/*
 * Works out the promotion-fund deduction of a VAT RR invoice and fills and runs its template. Two
 * classes share the code: the rules object carries their kinds and their rounding, and
 * farmerIsBuyerRecord tells which record holds the farmer. A run takes the template, sets the
 * optional columns, checks the parties, computes the amounts, sets the variables and binds the
 * data, and it ends early with (false, empty) when the template or a party is not available.
 */
#include "documents/purchase/RRPrintout.h"

#include "core/convert/Converter.h"
#include "core/print/PrintSettings.h"
#include "documents/base/DocumentPrintout.h"
#include "documents/base/IMainDocument.h"
#include "documents/header/DocumentHeader.h"
#include "documents/items/IDocumentItems.h"
#include "documents/parts/PrintFlags.h"
#include "documents/parts/Signature.h"
#include "documents/reportform/TFormReports.h"
#include "documents/words/AmountInWords.h"
#include "platform/report/Report.h"
#include "platform/text/Formats.h"
#include "records/classification/DocumentTypes.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

namespace {

constexpr int kRRReport = 5;
// 0.1 percent written as a factor, 0.001.
constexpr double kFundShare = 0.1 * 0.01;

}  // namespace

// The first rounding can change the result: net 1499.60 becomes 1500 and then 1.5, which gives 2,
// while without it 1.4996 gives 1. A net value under 499.50 gives 0 either way.
double rrPromotionFund(double net, bool roundNetFirst) {
  return roundTo((roundNetFirst ? roundTo(net, 0) : net) * kFundShare, 0);
}

// The złoty deduction is computed from the złoty net value, not converted from the deduction in
// the document currency. A net of 400 worth 1600 zł gives 0 in the currency but 2 in złoty, so the
// two need not agree through the rate.
double RRFundRules::fund(IDocumentItems& items, bool inPln) const {
  return rrPromotionFund(items.getNet(inPln), roundNetFirst);
}

// The value may be net or gross, but the deduction always comes from the net value of the same
// currency as inPln asks for; pass a value in that currency.
double RRFundRules::afterFund(IDocumentItems& items, double value, bool inPln) const {
  const int kind = items.getDocumentType().kind;
  if (kind == fundKind) return value - fund(items, inPln);
  return kind == plainKind ? value : 0;
}

// The order must follow the fields of RRAmounts, as the list is matched by position. In the fund
// kind net 1600, VAT 112 and gross 1712 give a deduction of 2, net 1598 and gross 1710, so net
// plus VAT still makes the gross shown. The two fund values are filled for the plain kind as well,
// where nothing is deducted.
RRAmounts RRFundRules::amounts(IDocumentItems& items) const {
  return {fund(items, false),
          fund(items, true),
          afterFund(items, items.getNet(false), false),
          afterFund(items, items.getNet(true), true),
          afterFund(items, items.getGross(false), false),
          afterFund(items, items.getGross(true), true)};
}

void setRROptionalColumns(platform::Report* report, IDocumentItems& items, const LumenoPrintSettings& options,
                          bool fundKind) {
  if (!report) return;
  // An object the template does not have is skipped. Visibility is set both ways, so what an
  // earlier printout left on the same template is replaced.
  auto show = [&](const char* name, bool visible) {
    if (auto* object = report->findObject(QLatin1String(name))) object->setVisible(visible);
  };
  show("lblKlasa", items.hasKlasa());
  show("lblPKWiU", items.hasPkwiu());
  // Needs both the print option and at least one item with a description.
  show("edtOpis", options.getPrintWareDescription() && items.hasOpis());
  show("NaglowekPodatek", fundKind);
}

// The number 12/05 gives "Faktura_12_05_" and then the company of the buyer record, which is the
// farmer in the new class.
QString rrBaseFileName(const IMainDocument& document) {
  return truncateText(QStringLiteral("Faktura_") + replaceSlashes(document.getNumber()) + QLatin1Char('_') +
                          makeFileName(document.getPurchaser()->getCompany()),
                      100);
}

std::pair<bool, QString> prepareRRPrintout(const IMainDocument& document, bool farmerIsBuyerRecord,
                                           const RRFundRules& rules, OutputMode mode) {
  platform::Report* report = getReport(kRRReport);
  if (!report) return {false, QString()};
  IDocumentItems& items = *document.getItems();
  const DocumentTypes& types = items.getDocumentType();
  const LumenoPrintSettings& options = document.printOptions();
  setRROptionalColumns(report, items, options, types.kind == rules.fundKind);
  // From here on both parties have passed the check; the variables below are set only after it.
  if (!document.checkParties()) return {false, QString()};

  const currency& money = items.getCurrency();
  const printSettings& flags = getPrintFlags();
  const DocumentHeader& header = *document.getHeader();
  const Vendor& seller = *document.getVendor();
  const Purchaser& buyer = *document.getPurchaser();
  const Purchaser& recipient = *document.getRecipient();
  const signature& remarks = *document.getSignature();
  const bool swift = options.getPrintSwift();
  const bool newKind = farmerIsBuyerRecord;
  // The VAT rates are summed before the amounts are read and before the rates are bound to the
  // template further down.
  items.sumVatRates(false);
  const RRAmounts amounts = rules.amounts(items);

  // text sends its string through quoteText first, while set hands the value over unchanged, as
  // numbers and flags need.
  auto text = [&](const char* name, const QString& value) { report->setVariable(QLatin1String(name), quoteText(value)); };
  auto set = [&](const char* name, const QVariant& value) { report->setVariable(QLatin1String(name), value); };

  // The farmer's side and the buyer's side.
  if (newKind) {
    // The "Sprzedawca" boxes show the farmer and the "Kontrahent" boxes the buying company in both
    // branches; only the records behind them change. The new class has no recipient box, so its
    // texts are left unset and the flag turns it off.
    text("sBoldNaglSprzedawca", buyer.displayName());
    text("sNaglSprzedawca", buyer.detailsBlock(swift, 0));
    text("sBoldNaglKontrahent", seller.getDisplayName());
    text("sNaglKontrahent", seller.getPrintText(0));
    set("bOdbiorca", false);
  } else {
    text("sBoldNaglSprzedawca", seller.getDisplayName());
    text("sNaglSprzedawca", seller.getPrintText(0));
    text("sBoldNaglKontrahent", buyer.displayName());
    text("sNaglKontrahent", buyer.detailsBlock(swift, 0));
    text("sBoldNaglOdbiorca", recipient.displayName());
    text("sNaglOdbiorca", recipient.detailsBlock(swift, 0));
    set("bOdbiorca", recipient.hasIdent());
  }
  set("sTlo", seller.getBackgroundImagePath(true));
  set("bLogo", seller.printsLogo());
  set("bProforma", types.proForma == 1);
  text("sNumer", QStringLiteral("nr ") + document.getNumber());
  text("dDataWystawienia", formatDateDots(header.getIssueDate()));
  text("sDataWykonaniaUsl", header.getSaleDateText(flags.isOn(printSettings::SaleMonth)));
  text("sDataPlatnosci", header.getPaymentTerm(options.getPaymentTermDate(), true, 0));
  text("sMiejsce", header.getPlaceOfIssue());
  text("sForma", header.getPaymentForm(0));
  set("iRodzaj", types.kind);
  if (newKind) {
    // The farmer's account; a second account is the older class's only, and one left from
    // a previous printout must not show.
    text("sKonto", buyer.bankDetailsBlock(swift));
    text("sKonto2", QString());
  } else {
    document.setBankAccountVariables(report, true);
  }
  set("sNetto", amounts.net);
  set("sVAT", items.getVat(false));
  set("sBrutto", amounts.gross);
  text("sWaluta", money.getCode(true));
  // The test uses the code form of getCode(false), while the printed currency comes from
  // getCode(true); the two calls are not interchangeable here. Rate and złoty amounts appear only
  // for a foreign currency whose rate is to be printed.
  const bool convert = money.getCode(false) != QStringLiteral("PLN") && money.getPrintRate();
  set("bPrzelicz", convert);
  if (convert) {
    text("sKurs", money.getRateText());
    set("sNettoP", amounts.netPln);
    set("sVATP", items.getVat(true));
    set("sBruttoP", amounts.grossPln);
  }
  // Set for the plain kind too, where the band NaglowekPodatek has been hidden above.
  text("sPodatek", platform::formatFloat(roundTo(amounts.fund, 2)));
  set("sSlownie", amountInWords(amounts.gross, money.getCode(true), 0));
  // The amount due with the flat-rate refund stands on an RR invoice in figures and in
  // words, also where the fund's contribution is deducted from what is paid.
  set("sNaleznosc", items.getGross(false));
  set("sSlownieNaleznosc", amountInWords(items.getGross(false), money.getCode(true), 0));
  const bool paidAndRemaining = flags.isOn(printSettings::PaidAndRemaining);
  set("bPozostalo", paidAndRemaining);
  // The template learns from bPozostalo whether these two amounts were given.
  if (paidAndRemaining) {
    set("sWplacono", items.getPaid());
    set("sPozostalo", items.getRemaining());
  }
  text("sZamowienie", header.getOrder());
  set("iUwagi", remarks.getRemarksMode());
  text("sUwagi", remarks.getRemarks(0));
  text("sDodatkowy", header.getExtraText());
  // The names are stored by record, so they swap together with the heading boxes; otherwise the
  // farmer's name would stand under the buyer's signature. In the new class the buyer's name is
  // shown whatever the signature's own setting.
  text("sSprzedawca", newKind ? remarks.getBuyerPerson() : remarks.getSellerPerson());
  text("sKontrahent", newKind ? remarks.getSellerPerson() : remarks.getBuyerPerson());
  set("bKontrahent", newKind || remarks.getShowBuyerPerson());
  set("bPodpis", seller.printsSignature());
  text("sPkwiu", options.getPkwiuCaption());
  text("sMiara", options.getMeasureCaption());
  set("sNaglowek", duplicateLabel(types.duplicate));
  set("bOryginal", flags.isOn(printSettings::PrintOriginal));
  set("bNewRR", newKind);
  text("sPodstawaZwolnienia", items.getExemptionBasis());

  // Kept in the function's own scope so that the object outlives runReport; in an inner block it
  // would be gone before the template runs.
  PrintoutData data;
  data.bindItems(items);
  data.bindVatRates(items);
  data.bindSeller(seller);
  data.bindRemarks(remarks);
  return runReport(mode, report, rrBaseFileName(document));
}
