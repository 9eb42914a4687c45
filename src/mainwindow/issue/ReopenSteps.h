#pragma once

#include "database/DatasetKind.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The loading steps of a stored document reopened into the issue tab, and for each archive
// sub-tab the order in which they run. The order matters: the seller and purchaser steps
// apply their registers' defaults (payment, currency, kind, numbering), and the later steps
// overwrite those defaults with the stored values.
namespace reopensteps {

// One step; each reads the stored header row of the document (and, where named, the row
// of the corrected document) and writes one group of the tab's controls or state.
enum class Step {
  // the steps every kind shares
  Seller,
  Purchaser,
  PurchaserUnlessReceipt,  // no message for a receipt's missing purchaser
  Recipient,
  NoRecipient,
  Number,
  KindBox,                 // the kind's code: its column, or a fixed code
  VatProcedure,
  Language,
  LedgerEvent,
  LedgerColumn,
  Header,
  Currency,                // with the print flags
  CurrencyCodeAndRate,     // without them
  CurrencyText,            // the currency box's text only, no handler
  Exemption,
  Signatures,
  Remarks,
  RemarksText,             // the remarks memo only, no picture
  RecipientVersion,
  VersionIdents,           // seller's and purchaser's versions
  Registration,
  DeliveryMonth,
  RateTableNumber,
  RateTableDate,
  ExtraText,
  OrderReference,
  Items,
  Paid,
  TodayRule,
  // the steps of one kind
  FundFlag,                // "fundusz": sales kind 9, purchase kind 33
  ReceiptNipFlag,
  ReleaseHeading,
  ProformaFlag,
  WeightAndTerms,
  AdvanceStage,            // paid before 0, the stage from the stored chain
  RateText,                // ED_Kurs in the general number format
  EarlierAdvancePayments,
  PreviousAdvanceNumber,
  LedgerGroupOff,
  ExportDates,
  // corrections
  SalesCorrectionKind,     // 1 or 2, from RODZAJ_KOR and what the corrected number is
  RrCorrectionKind,        // 3
  CorrectedSalesDocument,  // its items as the items before, and its fields
  CorrectedRrDocument,
  CorrectedRrFields,       // kind box, corrected number and ledger column of the RR invoice
  ChooseDatePreset,
  CorrectionDates,         // with the delivery date
  CorrectionDatesNoDelivery,
  CorrectionPriceBasis,    // own LICZOD, else the corrected document's
  PriceBasis,
  // service orders
  OrderMemos,              // client and seller memos, order title
  OrderCurrency,           // the stored code chosen (zł: the first entry), the rate in general format
  // a new invoice from a service order
  NumberAsOrderReference,  // the order's number as the invoice's order reference
  PlaceOfIssue,
  OrderTitle,
  // foreign-language invoices
  ForeignParties,
  ForeignDates,
  ForeignPaid,
  ForeignCountryAndVariant,
};

// How a kind's item rows are read and copied into the working item table.
struct ItemCopy {
  QString table;        // the stored item table
  QString keyColumn;    // its number column
  bool emptied = false; // the working table is emptied first
  // The columns copied after LP, NAZWA, ILOSC, VAT and JM, in order, with the working
  // table's names. BRUTTO_JEDN is computed (after the amounts raised the precision when
  // driven); RABATOLD takes the stored RABATPR.
  QStringList columns;
  bool ordered = true;  // by LP
  int unitGrossDecimals = -1;  // BRUTTO_JEDN rounded to these; -1: the run's precision
  bool raisesPrecision = true;  // a driven copy raises the precision to the stored decimals
};

// The plan of one archive sub-tab.
struct KindPlan {
  int subTab = -1;
  DatasetKind table = DatasetKind::Lumeno;
  QString numberColumn;        // of the header row
  int kindCode = -1;           // the kind box's code; -1: from kindColumn
  QString kindColumn;
  QVector<Step> steps;
  ItemCopy items;
};

// The plan of the sub-tab (0 to 6, 9, 10); null for a sub-tab without a document the tab
// edits (7 correcting notes, 8 cash receipts) and for any other index.
const KindPlan* planForSubTab(int subTab);

// The plan of a stored service order reopened as itself.
const KindPlan& serviceOrderPlan();

// The plan of a new VAT invoice made from a stored service order: its parties, paid amount,
// place, currency, title, price basis, remarks text and items; no dates, terms or number.
const KindPlan& invoiceFromOrderPlan();

// The statement that reads the plan's item rows, one parameter: the document number.
QString itemStatement(const ItemCopy& items);

}  // namespace reopensteps
