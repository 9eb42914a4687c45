#pragma once

#include <QString>

// The classification of one document: kind, printout language, VAT procedure, correction,
// pro forma, advance stage and a few print choices. A plain value; a new one reads as a
// Polish VAT invoice in the standard procedure, not a correction, advance stage "nowa".
// The issue tab fills it through the name-to-code functions of CodeTables.h.
struct DocumentTypes {
  int language = 0;           // printout language (PrintoutLanguage)
  int kind = 0;               // document kind, stored in RODZAJ
  int vatProcedure = 0;       // VAT procedure
  int foreignCountry = 0;     // country variant of a foreign invoice (kind 31)
  int vatVariant = 0;         // British title: 1 VAT, 0 No VAT
  int billVariant = 0;        // Irish title: 0 standard, 1 rachunek
  int correction = 0;         // 0 none, 1 sales invoice, 2 final advance invoice, 3 VAT RR
  int printPurchaserNip = 0;  // a sales receipt prints the purchaser's NIP
  int printBillHeader = 0;    // a bill prints its heading
  int duplicate = 0;          // the printout is a duplicate
  int proForma = 0;           // the document is the pro forma of its kind
  int advanceStage = 0;       // 0 nowa, 1 kontynuacja, 2 końcowa
  QString title;              // printout title of a service order
};

// The document checks and moves the stock of its wares: not purchases (11, 32, 33),
// service orders (13), corrections and pro formas.
bool affectsStock(const DocumentTypes& types);

// The document gets rows of its totals by VAT rate: not bills (4), export invoices (12),
// service orders (13) and goods-release notes (16).
bool hasVatSummary(const DocumentTypes& types);

// The items may be changed: not on a continuation or the final stage of an advance invoice,
// unless the document is the correction of an advance invoice.
bool canModifyItems(const DocumentTypes& types);

// Report string of the duplicate label: for flag 1 "DUPLIKAT z dnia dd.mm.yyyy" with today's
// date, for any other flag the empty report string.
QString duplicateLabel(int duplicate);

// Report string of the VAT-procedure annotation in a printout language; empty (not quoted)
// for the standard procedures 0 and 2 and unknown codes.
QString vatProcedureAnnotation(int vatProcedure, int language);
