/*
 * Holds the loading plans as constant data: for each archive sub-tab, and for the two uses of a
 * stored service order, which table to read, which steps to run in which order and how to copy the
 * item rows. StoredDocumentLoader walks a plan's steps and passes its item part to itemStatement
 * for the query. Several steps depend on earlier ones, so moving an entry in a list changes what
 * the tab ends up showing. The plans are built on first use and not changed afterwards.
 */
#include "mainwindow/issue/ReopenSteps.h"

namespace reopensteps {

namespace {

using S = Step;

// The item columns after LP, NAZWA, ILOSC, VAT and JM.
const QStringList kSalesColumns{"NETTO", "NETTO_JEDN", "KWOTAVAT", "BRUTTO", "BRUTTO_JEDN", "PKWIU",
                                "KLASA", "OPIS",  "RABATPR",    "RABATOLD"};
// As the sales columns, with KODTARYFY and KRAJ added.
const QStringList kProformaColumns{"NETTO",       "NETTO_JEDN", "KWOTAVAT", "BRUTTO", "KODTARYFY", "KRAJ",
                                   "BRUTTO_JEDN", "PKWIU",      "KLASA",    "OPIS",   "RABATPR",   "RABATOLD"};
// As the sales columns without OPIS.
const QStringList kPurchaseColumns{"NETTO", "NETTO_JEDN", "KWOTAVAT", "BRUTTO", "BRUTTO_JEDN",
                                   "PKWIU", "KLASA",      "RABATPR",  "RABATOLD"};
// Has no discount columns, so copying a correction's rows writes neither RABATPR nor RABATOLD.
const QStringList kCorrectionColumns{"NETTO",       "NETTO_JEDN", "KWOTAVAT", "BRUTTO",
                                     "BRUTTO_JEDN", "PKWIU",      "KLASA",    "OPIS"};
// Leaves out PKWIU, KLASA and both discount columns, and adds KODTARYFY and KRAJ.
const QStringList kExportColumns{"OPIS", "NETTO", "NETTO_JEDN", "KWOTAVAT", "BRUTTO", "KODTARYFY", "KRAJ", "BRUTTO_JEDN"};

// Orders to keep when editing: a header or date step before TodayRule, which reads the controls
// they fill; SalesCorrectionKind before CorrectedSalesDocument, which branches on its result; and
// the corrected document before any step that reads its row. Sub-tabs 4 and 10 have neither a kind
// code nor a kind column, so they must not contain KindBox; their kind comes from the corrected
// document. The table uses the column lists above, so it must not be asked for from another file's
// static initialiser.
const QVector<KindPlan>& plans() {
  static const QVector<KindPlan> all{
      {0, DatasetKind::Lumeno, "NR_LUMENO", -1, "RODZAJ",
       {S::Seller, S::PurchaserUnlessReceipt, S::Number, S::KindBox, S::FundFlag, S::Exemption, S::ReceiptNipFlag,
        S::Language, S::Recipient, S::DeliveryMonth, S::Currency, S::Header, S::Registration, S::LedgerEvent,
        S::VatProcedure, S::LedgerColumn, S::RateTableNumber, S::RateTableDate, S::Signatures, S::RecipientVersion,
        S::Remarks, S::Items, S::Paid, S::TodayRule},
       {"WYST_POZYCJE", "NR_LUMENO", false, kSalesColumns}},
      {1, DatasetKind::Lumeno_zbiorcze, "NR_LUMENO", 16, "",
       {S::Seller, S::Purchaser, S::Recipient, S::Number, S::KindBox, S::ReleaseHeading, S::Header,
        S::CurrencyCodeAndRate, S::Registration, S::Signatures, S::RecipientVersion, S::Remarks, S::LedgerEvent,
        S::VatProcedure, S::LedgerColumn, S::Items, S::Paid, S::TodayRule},
       {"POZYCJE_ZBIORCZE", "NR_LUMENO", false, kSalesColumns}},
      {2, DatasetKind::Lumeno_proforma, "NR_F_PROFORMA", -1, "RODZAJ",
       {S::Seller, S::Purchaser, S::Recipient, S::KindBox, S::ProformaFlag, S::Number, S::KindBox, S::Header,
        S::DeliveryMonth, S::WeightAndTerms, S::RateTableDate, S::Currency, S::Exemption, S::Registration,
        S::VatProcedure, S::CurrencyText, S::Signatures, S::RecipientVersion, S::Remarks, S::Items, S::Paid},
       {"WYST_POZYCJE_PROFORMA", "NR_F_PROFORMA", false, kProformaColumns}},
      {3, DatasetKind::Zakupowe, "NR_LUMENO", -1, "RODZAJ",
       {S::Seller, S::Purchaser, S::Header, S::Number, S::CurrencyText, S::Currency, S::DeliveryMonth, S::RemarksText,
        S::KindBox, S::FundFlag, S::Exemption, S::LedgerEvent, S::LedgerColumn, S::Items, S::Paid},
       {"POZYCJE_ZAK", "NR_LUMENO", true, kPurchaseColumns}},
      {4, DatasetKind::Lumeno_koryg, "NR_F_KORYG", -1, "",
       {S::SalesCorrectionKind, S::OrderReference, S::VersionIdents, S::Seller, S::Purchaser,
        S::CorrectedSalesDocument, S::Remarks, S::Language, S::Number, S::ChooseDatePreset, S::CorrectionDates,
        S::VatProcedure, S::ExtraText, S::Signatures, S::Currency, S::CorrectionPriceBasis, S::Items},
       {"WYST_POZYCJE_KORYG", "NR_F_KORYG", true, kCorrectionColumns}},
      {5, DatasetKind::Lumeno_zal, "NR_F_ZAL", 6, "",
       {S::AdvanceStage, S::Seller, S::Purchaser, S::Recipient, S::Number, S::KindBox, S::DeliveryMonth, S::RateText,
        S::Signatures, S::RecipientVersion, S::RateTableDate, S::Currency, S::Header, S::Exemption, S::VatProcedure,
        S::LedgerEvent, S::LedgerColumn, S::Items, S::Paid, S::EarlierAdvancePayments, S::PreviousAdvanceNumber,
        S::LedgerGroupOff},
       {"WYST_POZYCJE_ZAL", "NR_F_ZAL", false, kSalesColumns}},
      {6, DatasetKind::Lumeno_expo, "NR_F_EXPO", 12, "",
       {S::Seller, S::Purchaser, S::Recipient, S::Number, S::WeightAndTerms, S::ExportDates, S::Language,
        S::CurrencyCodeAndRate, S::VersionIdents, S::RecipientVersion, S::Signatures, S::ExtraText, S::KindBox,
        S::Items, S::LedgerGroupOff},
       {"WYST_POZYCJE_EXPO", "NR_F_EXPO", false, kExportColumns}},
      {9, DatasetKind::Lumeno_zagr, "NR_LUMENO", 31, "",
       {S::ForeignParties, S::Number, S::KindBox, S::ForeignDates, S::ForeignPaid, S::ForeignCountryAndVariant,
        S::ExtraText, S::Signatures, S::VersionIdents, S::Remarks, S::PriceBasis, S::CurrencyCodeAndRate, S::Items,
        S::TodayRule},
       {"WYST_POZYCJE_ZAGR", "NR_LUMENO", true, kPurchaseColumns}},
      {10, DatasetKind::Lumeno_koryg_RR, "NR_F_KORYG", -1, "",
       {S::RrCorrectionKind, S::CorrectedRrDocument, S::Seller, S::Purchaser, S::VersionIdents, S::NoRecipient,
        S::CorrectedRrFields, S::Remarks, S::Number, S::ChooseDatePreset, S::CorrectionDatesNoDelivery,
        S::OrderReference, S::Currency, S::ExtraText, S::Signatures, S::PriceBasis, S::Exemption, S::Items},
       {"WYST_POZYCJE_KORYG_RR", "NR_F_KORYG", true, kCorrectionColumns}},
  };
  return all;
}

}  // namespace

// The pointer leads into the static table and stays valid for the whole run. Callers must check
// for null before using it.
const KindPlan* planForSubTab(int subTab) {
  for (const KindPlan& plan : plans())
    if (plan.subTab == subTab) return &plan;
  return nullptr;
}

// Kept outside the table, so planForSubTab cannot return it; its sub-tab of -1 is only a filler.
// The unit gross price is always rounded to 2 decimals, whatever the run's precision.
const KindPlan& serviceOrderPlan() {
  static const KindPlan order{
      -1, DatasetKind::Zlecenia, "NR_LUMENO", 13, "",
      {S::Seller, S::Purchaser, S::Recipient, S::Number, S::Header, S::Paid, S::CurrencyText, S::Registration,
       S::OrderMemos, S::RecipientVersion, S::Remarks, S::OrderCurrency, S::KindBox, S::Items},
      {"POZYCJE_ZLECENIA", "NR_LUMENO", true, kSalesColumns, true, 2}};
  return order;
}

// Reads the same order rows as the plan above, but NumberAsOrderReference takes the place of
// Number, so the order's number does not become the invoice's. The last false keeps a driven copy
// from raising the precision.
const KindPlan& invoiceFromOrderPlan() {
  static const KindPlan invoice{
      -1, DatasetKind::Zlecenia, "NR_LUMENO", 0, "",
      {S::Seller, S::Purchaser, S::Recipient, S::NumberAsOrderReference, S::Paid, S::PlaceOfIssue, S::CurrencyText,
       S::Registration, S::OrderTitle, S::PriceBasis, S::OrderCurrency, S::RemarksText, S::Items},
      {"POZYCJE_ZLECENIA", "NR_LUMENO", true, kSalesColumns, true, 2, false}};
  return invoice;
}

// Table and column names cannot be bound as parameters, so they are put into the text from the
// constant plans; the number is bound. For purchases this gives SELECT * FROM POZYCJE_ZAK WHERE
// NR_LUMENO = ? ORDER BY LP.
QString itemStatement(const ItemCopy& items) {
  QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(items.table, items.keyColumn);
  if (items.ordered) sql += QStringLiteral(" ORDER BY LP");
  return sql;
}

}  // namespace reopensteps
