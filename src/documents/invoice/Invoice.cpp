/*
 * Prints an invoice by filling a report template and running it in the requested mode. Preparation
 * picks the columns from the VAT procedure and the print flags and applies them to the template,
 * then checks the parties, sets the template's variables and binds the item, VAT rate, seller and
 * remark data. The buyer's balance and the test for the latest invoice are answered from the
 * LUMENO table, and both matter to the printout only when the print options ask for the balance.
 * Template objects and variables are addressed by name, so a rename in the template must be
 * matched here.
 */
#include "documents/invoice/Invoice.h"

#include "core/convert/Converter.h"
#include "core/print/PrintSettings.h"
#include "database/DataAccess.h"
#include "documents/base/DocumentPrintout.h"
#include "documents/base/PrintoutVariables.h"
#include "documents/header/DocumentHeader.h"
#include "documents/items/IDocumentItems.h"
#include "documents/parts/PrintFlags.h"
#include "documents/parts/Signature.h"
#include "documents/reportform/TFormReports.h"
#include "documents/words/AmountInWords.h"
#include "platform/firebird/Dataset.h"
#include "platform/report/Report.h"
#include "records/banks/Bank.h"
#include "records/classification/DocumentTypes.h"
#include "records/common/RecordSupport.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

namespace {

constexpr int kInvoiceReport = 0;
constexpr int kInvoiceWithTransfer = 10;
constexpr int kReverseCharge = 7;

// Left edges of the VAT rate column and widths of the gross price column, in template units.
constexpr double kVatLeft = 500;
// Multiplied by kTemplateUnit, 460 comes to about 121.7 mm in the template.
constexpr double kVatLeftBesideAllAmounts = 460;
constexpr double kVatLeftMoved = 300;
constexpr double kGrossPriceWidth = 70;
constexpr double kGrossPriceNarrowWidth = 52;

// The code of a currency with PLN written "zł", as the amounts in words and the bank
// accounts want it.
QString currencyText(const currency& money) { return money.getCode(true); }

}  // namespace

// Each list below fills ColumnFlags by position, in the order its fields are declared. Moving or
// inserting a field there would change the meaning of these rows without a compile error.
Invoice::ColumnFlags Invoice::columnFlags(int vatProcedure, bool extraColumns, bool netBeforeDiscount) {
  const bool E = extraColumns;
  ColumnFlags f;
  switch (vatProcedure) {
    // The gross price and value are shown in any case; the extra-columns flag adds the net price
    // and net value. The VAT amount stays hidden either way, and the rate column moves left.
    case 8:  // cash accounting
    case 9:  // self-billing
      f = {true, false, E, E, true, true, true, false, false, true, true};
      break;
    // Gross figures alone, with neither rate nor VAT amount, whatever the extra-columns flag says.
    case 3:  // the four margin procedures
    case 4:
    case 5:
    case 6:
      f = {false, false, false, false, true, true, false, false, false, false, true};
      break;
    // Net figures alone, plus the procedure note.
    case kReverseCharge:
      f = {false, false, true, true, false, false, false, false, false, false, true};
      break;
    default:
      // Extra columns add the gross price and narrow it at the same time. The procedure note
      // appears for any number but 0.
      f = {true, true, true, true, E, true, false, E, netBeforeDiscount, false, vatProcedure != 0};
  }
  return f;
}

void Invoice::setColumnVisibility(platform::Report* report, const ColumnFlags& flags) {
  if (!report) return;
  IDocumentItems* items = getItems();
  const auto object = [&](const char* name) { return report->findObject(QLatin1String(name)); };
  // An object the template lacks is skipped, so one set of rules can serve templates with fewer
  // columns.
  const auto show = [&](const char* name, bool visible) {
    if (auto* o = object(name)) o->setVisible(visible);
  };
  const bool discount = items->hasDiscount();
  show("lblRabat", discount);
  // A visible gross price column rules this one out, so under an ordinary procedure the extra
  // columns hide it even when the print option asks for it.
  show("lblNettoPrzedRabatem", flags.netBeforeDiscount && discount && !flags.grossPrice);
  show("lblPKWiU", items->hasPkwiu());
  show("edtOpis", printOptions().getPrintWareDescription() && items->hasOpis());

  show("lblVAT", flags.vatColumns);
  show("Naglowki", flags.vatColumns);
  show("DataStawkiVat", flags.vatColumns);
  double vatLeft = kVatLeft;
  if (flags.moveVat) {
    // Procedure 8 with extra columns meets every condition and puts the rate at 460. Without them
    // netPrice and netValue are false, and it goes to 300.
    const bool besideAllAmounts = flags.vatColumns && flags.netValue && flags.grossPrice && flags.grossValue &&
                                  flags.netPrice && !flags.vatAmount;
    vatLeft = besideAllAmounts ? kVatLeftBesideAllAmounts : kVatLeftMoved;
  }
  // Set on every call, so a rate column shifted earlier on the same report returns to 500 when
  // moveVat is off. The vertical position is kept.
  if (auto* vat = object("lblVAT")) vat->move(vatLeft * kTemplateUnit, vat->geometry().y());

  if (auto* grossPrice = object("lblCenaBrutto")) {
    grossPrice->setVisible(flags.grossPrice);
    const double width = flags.narrowGrossPrice ? kGrossPriceNarrowWidth : kGrossPriceWidth;
    grossPrice->resize(width * kTemplateUnit, grossPrice->geometry().height());
  }
  show("lblKwotaVAT", flags.vatAmount);
  show("lblCenaNetto", flags.netPrice);
  show("lblWartoscNetto", flags.netValue);
  show("lblWartoscBrutto", flags.grossValue);
  show("lblPodsBrutto", flags.grossSummary);
  show("lblPodtypLumeno", flags.procedureNote);
  // With the option off, the query behind isLatestInvoice is not run.
  show("mBalanceAmount", printOptions().getPrintBalance() && isLatestInvoice());
  show("Child1", items->getDocumentType().kind == kInvoiceWithTransfer);
}

// The option is tested first, so the balance queries run only when the figure is wanted.
double Invoice::getBalance() { return printOptions().getPrintBalance() ? purchaserBalance() : 0.0; }

double Invoice::purchaserBalance() {
  // Receipts of an invoice that has none are NULL: each sum counts as 0 on its own, so one
  // missing column does not blank the whole balance.
  double unpaid = 0;
  forEachRow(QStringLiteral("SELECT COALESCE(SUM(POZOSTALO), 0) - COALESCE(SUM(WPLACONO_KP), 0) AS SUMA FROM LUMENO "
                            "WHERE ID_KONTRAHENTA = ? AND ZAPLACONA = 1"),
             {trimText(getPurchaser()->getIdent())},
             [&](platform::Dataset& q) { unpaid = q.asDouble(QStringLiteral("SUMA")); });
  // A stored invoice is already counted; one being printed before it is saved is not.
  if (DataAccessI::exists(QStringLiteral("SELECT 1 FROM LUMENO WHERE NR_LUMENO = ?"), {trimText(number_)}))
    return unpaid;
  // With 300 owed on the stored rows and 120 remaining here, the balance is 420; once this invoice
  // is stored, its own row carries its share and nothing is added.
  return unpaid + getItems()->getRemaining();
}

// Length is compared before text because numbers of different length sort wrongly as text:
// "10/2024" is later than "9/2024", although "1" sorts before "9". The comparisons are strict, so
// the invoice's own stored row with the same date does not count as a later one.
bool Invoice::isLatestInvoice() {
  const QString number = trimText(number_);
  const QDate issued = getHeader()->getIssueDate();
  // The values are matched to the question marks by position, which is why the issue date and the
  // length are each passed twice.
  return !DataAccessI::exists(
      QStringLiteral("SELECT 1 FROM LUMENO WHERE ID_SPRZEDAWCY = ? AND ID_KONTRAHENTA = ? AND "
                     "(CAST(DATA_WYST AS DATE) > ? OR (CAST(DATA_WYST AS DATE) = ? AND "
                     "(CHAR_LENGTH(NR_LUMENO) > ? OR (CHAR_LENGTH(NR_LUMENO) = ? AND NR_LUMENO > ?))))"),
      {trimText(getVendor()->getIdent()), trimText(getPurchaser()->getIdent()), issued, issued,
       int(number.size()), int(number.size()), number});
}

QString Invoice::baseFileName() const { return documentFileName(QStringLiteral("Faktura_"), *this); }

// The columns are applied before the parties are checked, so a refused printout can leave the
// template object changed, but no report has been run by then.
std::pair<bool, QString> Invoice::prepare(OutputMode mode) {
  platform::Report* report = getReport(kInvoiceReport);
  if (!report) return {false, QString()};
  IDocumentItems* items = getItems();
  const DocumentTypes& types = items->getDocumentType();
  const LumenoPrintSettings& options = printOptions();
  const printSettings& flags = getPrintFlags();
  setColumnVisibility(report, columnFlags(types.vatProcedure, flags.isOn(printSettings::ExtraColumns),
                                          options.getPrintNetBeforeDiscount()));
  if (!checkParties()) return {false, QString()};

  const currency& money = items->getCurrency();
  const Vendor& seller = *getVendor();
  const DocumentHeader& header = *getHeader();
  const signature& remarks = *getSignature();
  // Keep this ahead of the totals read below and of the VAT rate binding at the end.
  items->sumVatRates(false);

  PrintoutVariables v(*report);
  v.setParties(*this);
  v.set("sTlo", seller.getBackgroundImagePath(true));
  v.set("bLogo", seller.printsLogo());
  v.set("bProforma", types.proForma == 1);
  v.setNumberDatesAndPlace(*this);
  v.set("iRodzaj", getRodzaj());
  v.set("iTypLumeno", types.vatProcedure);
  v.set("sPodtyp", vatProcedureAnnotation(types.vatProcedure, 0));
  v.set("sNetto", items->getNet(false));
  v.set("sVAT", items->getVat(false));
  v.set("sBrutto", items->getGross(false));
  v.text("sWaluta", currencyText(money));
  v.set("bZaplacona", flags.isOn(printSettings::PrintPaid));
  v.set("dSaldo", getBalance());
  setBankAccountVariables(report, true);
  // The account is chosen by the currency text, so an invoice in złoty asks for the "zł" account
  // and not for "PLN".
  v.text("NumerKontaPrzelew", Bank::formatAccountNumber(seller.getBankFor(currencyText(money)).getAccountNumber()));
  const bool convert = PrintoutVariables::convertsToZloty(*items);
  v.set("bPrzelicz", convert);
  v.set("bWalutowaPLN", convert && money.getPrintPlnSummary());
  if (convert) v.setZlotyTotals(*items);
  const bool paidAndRemaining = flags.isOn(printSettings::PaidAndRemaining);
  v.set("bPozostalo", paidAndRemaining);
  // The paid amount is set only with the flag, while the remaining amount below is set in either
  // case.
  if (paidAndRemaining) v.set("sWplacono", items->getPaid());
  v.set("sPozostalo", items->getRemaining());
  v.text("sZamowienie", header.getOrder());
  v.set("sSlowniePozostalo", amountInWords(items->getRemaining(), currencyText(money), 0));
  v.setRemarksAndSignatures(*this);
  // Under reverse charge the buyer settles the VAT: the amount in words is the net.
  const bool netInWords = types.vatProcedure == kReverseCharge;
  v.set("sSlownie", amountInWords(netInWords ? items->getNet(false) : items->getGross(false), currencyText(money), 0));
  // Worded in "zł" from the totals read with true, whether or not bPrzelicz is set.
  v.set("sSlownieP", amountInWords(netInWords ? items->getNet(true) : items->getGross(true), QStringLiteral("zł"), 0));
  v.text("sPkwiu", options.getPkwiuCaption());
  v.text("sMiara", options.getMeasureCaption());
  v.set("sNaglowek", duplicateLabel(types.duplicate));
  v.set("bOryginal", flags.isOn(printSettings::PrintOriginal));
  v.text("sPodstawaZwolnienia", items->getExemptionBasis());

  // The bindings must be complete before the report runs; this local object lives until runReport
  // has returned.
  PrintoutData data;
  data.bindItems(*items);
  data.bindVatRates(*items);
  data.bindSeller(seller);
  data.bindRemarks(remarks);
  return runReport(mode, report, baseFileName());
}
