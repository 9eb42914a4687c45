/*
 * Holds what the foreign-language invoices have in common: one printing sequence and the writing
 * of the header columns. printWith fetches the template, checks the parties, has the derived class
 * set its objects and variables, adds the bank details, fills the working table with the items and
 * runs the report. post is independent of printing and is called by the shared save. The seller,
 * items and remarks are read through the base class by both.
 */
#include "documents/base/DocumentRowUnit.h"
#include "documents/foreign/IForeignDocument.h"

#include "core/convert/Converter.h"
#include "documents/header/DocumentHeader.h"
#include "records/classification/DocumentTypes.h"
#include "platform/firebird/Dataset.h"
#include "database/TFormDatabase.h"
#include "database/reporting/DatasetRows.h"
#include "documents/base/DocumentPrintout.h"
#include "documents/items/IDocumentItems.h"
#include "documents/lists/ListPrintout.h"
#include "documents/parts/Signature.h"
#include "documents/reportform/TFormReports.h"
#include "documents/reportform/TemplateObjects.h"
#include "platform/report/Report.h"
#include "records/banks/Bank.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

namespace {

// The country layouts that keep a variant in ITYPGB.
constexpr int kBritish = 0;
// Only these two countries have a constant, because post writes no variant for the German layout.
constexpr int kIrish = 2;

}  // namespace

// The recipient is passed as null, so code that works on any main document must not assume there
// is one.
IForeignDocument::IForeignDocument(const LumenoPrintSettings* printOptions, const QString& number,
                                   IDocumentItems* items, Vendor* seller, Purchaser* buyer, signature* remarks,
                                   DocumentHeader* header)
    : IMainDocument(printOptions, number, seller, buyer, nullptr, header, remarks, items) {}

// The account depends on the document's currency, so two invoices of one seller may print
// different accounts.
const Bank& IForeignDocument::bank() const { return getVendor()->getBankFor(getItems()->getCurrency().getCode(true)); }

QString IForeignDocument::baseFileName(const QString& prefix) const {
  return documentFileName(prefix, number_, getPurchaser()->getCompany());
}

void IForeignDocument::setCommonObjects(platform::Report* report, bool remarks, bool bankName, bool accountNumber,
                                        bool bankAddress) {
  showObject(report, QStringLiteral("lblNotice"), remarks);
  showObject(report, QStringLiteral("lblPaymentInfo"), bankName);
  showObject(report, QStringLiteral("lblBankAccount"), accountNumber);
  showObject(report, QStringLiteral("lblBankAddress"), bankAddress);
}

// A missing template or a refused check returns false and an empty string before anything in the
// template is changed.
std::pair<bool, QString> IForeignDocument::printWith(OutputMode mode, int reportKind, const QString& filePrefix) {
  platform::Report* report = getReport(reportKind);
  if (!report) return {false, QString()};
  if (!checkParties()) return {false, QString()};
  // Looked up after the check because it goes through the seller.
  const Bank& account = bank();
  // Remarks given as a picture count as none: the foreign layouts print text only.
  const QString notice = getSignature()->getRemarks(0);
  // A caption is shown only when its value is not empty, so no heading stands above a blank.
  setReportObjects(report, !notice.isEmpty(), !account.getBankName().isEmpty(),
                   !account.getAccountNumber().isEmpty(), !account.getAddress().isEmpty());
  setVariables(report);
  report->setVariable(QStringLiteral("sBank"), quoteText(account.getBankName()));
  // Only the printed number is formatted; the test for an empty one above uses the raw number.
  report->setVariable(QStringLiteral("sBankAccount"), quoteText(Bank::formatAccountNumber(account.getAccountNumber())));
  report->setVariable(QStringLiteral("sBankAddress"), quoteText(account.getAddress()));
  report->setVariable(QStringLiteral("sTlo"), getVendor()->getBackgroundImagePath(true));

  IDocumentItems* items = getItems();
  // The rates are summed before they are bound, so that the template reads the sums of the present
  // items.
  items->sumVatRates(false);
  PrintoutData data;
  data.bindSeller(*getVendor());
  data.bindVatRates(*items);
  // The items reach the template through the working table ITEMS_REPORT ("Items").
  platform::Dataset* table = FormDatabase ? FormDatabase->dataset(QStringLiteral("itemsReport")) : nullptr;
  // Without a database form or table the report still runs, with a null binding in place of the
  // item rows.
  if (table) items->fillReportTable(*table);
  // rows is declared before the binding that points to it and so is destroyed after it. Both must
  // last until runReport returns.
  DatasetRows rows(table);
  DataModuleBinding binding(QStringLiteral("itemsReport"), table ? &rows : nullptr);
  // Filling moves the table's cursor, so it is set back for the report to begin at the first item.
  if (table) table->first();
  return runReport(mode, report, baseFileName(filePrefix));
}

void IForeignDocument::post(platform::Dataset& row) const {
  IDocumentItems* items = getItems();
  const DocumentTypes& types = items->getDocumentType();
  const currency& money = items->getCurrency();
  const signature& remarks = *getSignature();
  postPartyIds(row, false);
  postHeaderFields(row, QStringLiteral("NR_LUMENO"), true, false, false, true, false);
  row.setValue(QStringLiteral("DODATKOWYTEKST"), getHeader()->getExtraText());
  // The switch differs from the export invoice, which passes false, so the two kinds do not store
  // their amounts in the same way.
  postAmounts(row, *items, true);
  row.setValue(QStringLiteral("WALUTA"), money.getCode(true));
  row.setValue(QStringLiteral("KURSZ"), money.getTableNumber());
  row.setValue(QStringLiteral("KURS"), money.getRate());
  row.setValue(QStringLiteral("KRAJ"), types.foreignCountry);
  // The country decides which variant ITYPGB holds, so the column can only be read together with
  // KRAJ: a 1 means a British invoice with VAT or an Irish bill.
  if (types.foreignCountry == kBritish) row.setValue(QStringLiteral("ITYPGB"), types.vatVariant);
  else if (types.foreignCountry == kIrish) row.setValue(QStringLiteral("ITYPGB"), types.billVariant);
  row.setValue(QStringLiteral("ZAPLACONA"), items->getZaplacona());
  // Price mode 1 is stored as "brutto"; any other mode is stored as "netto".
  row.setValue(QStringLiteral("LICZOD"), items->getPriceMode() == 1 ? QStringLiteral("brutto") : QStringLiteral("netto"));
  row.setValue(QStringLiteral("IN_SPRZED"), remarks.getSellerPerson());
  row.setValue(QStringLiteral("IN_NAB"), remarks.getPerson());
  row.setValue(QStringLiteral("UWAGI"), remarks.getRemarks(0));
}
