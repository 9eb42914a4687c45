#include "documents/reportform/ReportKinds.h"

#include <array>

namespace {

constexpr std::array<const char*, kLastReportKind + 1> kTemplateNames = {
    "FrxInvoice",                // 0 VAT invoice
    "FrxInvoiceExport",          // 1 export invoice
    "FrxInvoiceCorrection",      // 2 invoice correction
    "FrxInvoiceRRCorrection",    // 3 VAT RR invoice correction
    "FrxInvoiceEUCorrection",    // 4 intra-EU invoice correction
    "FrxInvoiceRR",              // 5 VAT RR invoice (both kinds)
    "FrxInvoiceEU",              // 6 intra-EU invoice
    "FakturaZ",                  // 7 advance and final invoice
    "",                          // 8 no template
    "InvoiceGB",                 // 9 English-language invoice
    "InvoiceIE",                 // 10 Irish invoice
    "FrxCashRegisterReceipt",    // 11 cash receipt KP
    "FrxLedger",                 // 12 tax ledger
    "FrxCorrectingNote",         // 13 correcting note
    "FrxAccountingNote",         // 14 accounting note
    "Paragon",                   // 15 receipt
    "FrxBill",                   // 16 bill
    "FrxBillCorrection",         // 17 bill correction
    "Rechnung",                  // 18 German-language invoice
    "FrxRegistry",               // 19 VAT register
    "FrxDemand",                 // 20 payment demand
    "Wydanie",                   // 21 goods release
    "FrxChart",                  // 22 sales chart
    "FrxDebtorsList",            // 23 debtors list
    "FrxPurchaseInvoicesList",   // 24 purchase invoices list
    "FrxInvoicesList",           // 25 sales documents list
    "FrxPaymentsList",           // 26 cash payments list
    "FrxPurchasersList",         // 27 contractors list
    "FrxWarehouseList",          // 28 stock list
    "FrxVendorsList",            // 29 sellers list
    "FrxWaresList",              // 30 wares list
    "Zlecenie",                  // 31 service order
    "FrxWarranty",               // 32 warranty card
};

}  // namespace

QString reportTemplateName(int kind) {
  if (kind < kFirstReportKind || kind > kLastReportKind) return QString();
  return QString::fromLatin1(kTemplateNames[static_cast<size_t>(kind)]);
}

QString reportTemplatePath(int kind) {
  const QString name = reportTemplateName(kind);
  return name.isEmpty() ? QString() : QStringLiteral(":/reports/%1.xml").arg(name);
}
