/*
 * Supplies what differs between the British, Irish and German invoices: the report kind, the file
 * name prefix, the visible template objects and the variables. Each prepare passes control to the
 * shared printWith, which calls back setReportObjects and then setVariables of the same class.
 * Those begin with the common part, setCommonObjects and setSharedVariables, and then add the
 * country's own settings. The bank variables, the items and the running of the report stay with
 * printWith.
 */
#include "documents/foreign/ForeignInvoices.h"

#include "core/convert/Converter.h"
#include "core/print/PrintSettings.h"
#include "documents/header/DocumentHeader.h"
#include "documents/items/IDocumentItems.h"
#include "documents/parts/Signature.h"
#include "documents/reportform/TemplateObjects.h"
#include "documents/words/AmountInWords.h"
#include "platform/report/Report.h"
#include "records/classification/DocumentTypes.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"
#include "records/vocabulary/Dictionary.h"

namespace {

// Language numbers and layout numbers have equal values here but serve different calls: the
// language selects translations, the layout selects the form of the address blocks.
constexpr int kEnglish = 1;
constexpr int kGerman = 2;
// The layouts of the foreign address blocks.
constexpr int kEnglishLayout = 1;
constexpr int kGermanLayout = 2;

// Names of the variables whose names differ by country; an empty name is not set.
struct VariableNames {
  // The initialisers below fill these fields by position, and all five have the same type, so a
  // changed order would compile and put values into the wrong variables.
  const char* number;
  const char* issueDate;
  const char* paymentBy;
  const char* terms;
  // Empty for the German invoice, which sets no separate due date variable.
  const char* dueDate;
};

// Sets the variables every country prints, in the language and address layout given.
void setSharedVariables(platform::Report* report, const IMainDocument& doc, const VariableNames& names, int language,
                        int layout) {
  const DocumentHeader& header = *doc.getHeader();
  const Vendor& seller = *doc.getVendor();
  const Purchaser& buyer = *doc.getPurchaser();
  IDocumentItems* items = doc.getItems();
  const bool withDate = doc.printOptions().getPaymentTermDate();
  const auto text = [&](const char* name, const QString& value) {
    // The test looks at the first character, so a name may be empty but not null.
    if (*name) report->setVariable(QLatin1String(name), quoteText(value));
  };
  text(names.number, doc.getNumber());
  text(names.issueDate, formatDateSlashes(header.getIssueDate()));
  // The payment form is read under language 0 and translated here, so the printed wording comes
  // from translatePaymentForm and not from the header.
  text(names.paymentBy, translatePaymentForm(header.getPaymentForm(0), language, false));
  text(names.terms, header.getPaymentTerm(withDate, true, language));
  // The outer test only spares formatting the date; text would skip an empty name anyway.
  if (*names.dueDate) text(names.dueDate, formatDateSlashes(header.getPaymentDate()));
  report->setVariable(QStringLiteral("bLogo"), seller.printsLogo());
  text("sSprzedBoldData", seller.getDisplayName());
  text("sSprzedData", seller.getForeignPrintText(layout));
  text("sKontrBoldData", buyer.displayName());
  text("sKontrData", buyer.foreignDetailsBlock(layout));
  text("sWaluta", items->getCurrency().getCode(true));
  // The amounts go in as numbers, without quoteText, which leaves their formatting to the
  // template.
  report->setVariable(QStringLiteral("sVAT"), items->getVat(false));
  report->setVariable(QStringLiteral("sBrutto"), items->getGross(false));
}

// The text without the blanks and control characters at its ends.
QString trimBlanksAndControls(const QString& text) {
  // Unlike QString::trimmed, this cuts exactly the code units up to U+0020, so a no-break space at
  // an end stays. For a line break of two characters, a blank, "Danke" and a blank, first stops at
  // 3 and last at 8, and mid(3, 5) gives "Danke". A text of blanks alone ends with first equal to
  // last and gives an empty string.
  qsizetype first = 0, last = text.size();
  while (first < last && text.at(first).unicode() <= u' ') ++first;
  while (last > first && text.at(last - 1).unicode() <= u' ') --last;
  return text.mid(first, last - first);
}

}  // namespace

// ---- British

std::pair<bool, QString> invoiceGb::prepare(OutputMode mode) { return printWith(mode, 9, QStringLiteral("Invoice_")); }

// Called by printWith before the variables are set. A null report is ignored, and the items must
// be present because they decide on the discount and VAT labels.
void invoiceGb::setReportObjects(platform::Report* report, bool remarks, bool bankName, bool accountNumber,
                                 bool bankAddress) {
  if (!report) return;
  setCommonObjects(report, remarks, bankName, accountNumber, bankAddress);
  showObject(report, QStringLiteral("lblRabat"), getItems()->hasDiscount());
  // Without VAT the net and quantity columns take over the room of the hidden label: 122 instead
  // of 78 and 71 instead of 47, together 68 units more. Both cases set all three properties, so a
  // template left in the other state by an earlier document is put right.
  switch (getItems()->getDocumentType().vatVariant) {
    case 0:
      showObject(report, QStringLiteral("lblVAT"), false);
      setObjectWidth(report, QStringLiteral("lblWartoscNetto"), 122);
      setObjectWidth(report, QStringLiteral("lblIlosc"), 71);
      break;
    case 1:
      showObject(report, QStringLiteral("lblVAT"), true);
      setObjectWidth(report, QStringLiteral("lblWartoscNetto"), 78);
      setObjectWidth(report, QStringLiteral("lblIlosc"), 47);
      break;
    // Any other variant leaves the label and both widths as the template has them.
    default:
      break;
  }
}

void invoiceGb::setVariables(platform::Report* report) {
  setSharedVariables(report, *this, {"sNumber", "sDateInvoicing", "sPaymentBy", "sTerms", "sPaymentDueBy"}, kEnglish,
                     kEnglishLayout);
  IDocumentItems* items = getItems();
  // The net before the discount, the discount and the net after it.
  report->setVariable(QStringLiteral("sNetto"), items->getAmountBeforeDiscount());
  // Here sNetto is the amount before the discount and this variable the net after it. In the Irish
  // and German invoices sNetto is itself the net from getNet, so the same name carries different
  // amounts.
  report->setVariable(QStringLiteral("sNettoZRabat"), items->getNet(false));
  report->setVariable(QStringLiteral("sRabat"), items->getDiscountAmount());
  report->setVariable(QStringLiteral("sNotice"), quoteText(getSignature()->getRemarks(0)));
}

// ---- Irish

std::pair<bool, QString> invoiceIe::prepare(OutputMode mode) { return printWith(mode, 10, QStringLiteral("Invoice_")); }

void invoiceIe::setReportObjects(platform::Report* report, bool remarks, bool bankName, bool accountNumber,
                                 bool bankAddress) {
  if (!report) return;
  setCommonObjects(report, remarks, bankName, accountNumber, bankAddress);
  showObject(report, QStringLiteral("lblItemCode"), getItems()->hasPkwiu());
  // Variant 0, the invoice, shows the net column and variant 1, the bill, hides it; another value
  // leaves the template's setting alone.
  const int variant = getItems()->getDocumentType().billVariant;
  if (variant == 0 || variant == 1) showObject(report, QStringLiteral("lblWartoscNetto"), variant == 0);
}

void invoiceIe::setVariables(platform::Report* report) {
  setSharedVariables(report, *this, {"sNumber", "sInvoiceDate", "sPaymentBy", "sTerms", "sDueDate"}, kEnglish,
                     kEnglishLayout);
  // Set for a bill as well, although the column's label is hidden then.
  report->setVariable(QStringLiteral("sNetto"), getItems()->getNet(false));
  report->setVariable(QStringLiteral("sNotice"), quoteText(getSignature()->getRemarks(0)));
  report->setVariable(QStringLiteral("sDodatkowy"), quoteText(getHeader()->getExtraText()));
}

// ---- German

std::pair<bool, QString> rechnung::prepare(OutputMode mode) { return printWith(mode, 18, QStringLiteral("Rechnung_")); }

void rechnung::setReportObjects(platform::Report* report, bool remarks, bool bankName, bool accountNumber,
                                bool bankAddress) {
  if (!report) return;
  setCommonObjects(report, remarks, bankName, accountNumber, bankAddress);
  showObject(report, QStringLiteral("lblRabat"), getItems()->hasDiscount());
}

void rechnung::setVariables(platform::Report* report) {
  // The last name is empty, so no due date variable is set; sDataPlatnosci takes the payment term
  // text.
  setSharedVariables(report, *this, {"sNumer", "dDataWystawienia", "sForma", "sDataPlatnosci", ""}, kGerman,
                     kGermanLayout);
  const DocumentHeader& header = *getHeader();
  IDocumentItems* items = getItems();
  report->setVariable(QStringLiteral("sMiejsce"), quoteText(header.getPlaceOfIssue()));
  // The template's delivery date is the document's sale date.
  report->setVariable(QStringLiteral("sDataDostawy"), quoteText(formatDateSlashes(header.getSaleDate())));
  report->setVariable(QStringLiteral("sNetto"), items->getNet(false));
  // The words are formed from the same gross amount and currency code that go into sBrutto and
  // sWaluta, so the two statements of the sum agree.
  report->setVariable(QStringLiteral("sSlownie"),
                      amountInWords(items->getGross(false), items->getCurrency().getCode(true), kGerman));
  // Only the German notice is trimmed; the British and Irish invoices pass the remarks on as they
  // are.
  report->setVariable(QStringLiteral("sNotice"), quoteText(trimBlanksAndControls(getSignature()->getRemarks(0))));
  report->setVariable(QStringLiteral("sDodatkowy"), quoteText(header.getExtraText()));
}
