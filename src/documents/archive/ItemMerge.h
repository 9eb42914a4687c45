#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Turning goods-release notes or pro forma invoices of one purchaser into one VAT invoice:
// their items merged line by line.

// One item line as the working items table (POZYCJE) holds it.
struct MergeItem {
  int lp = 0;
  QString name;      // NAZWA
  double quantity = 0;  // ILOSC
  QString vat;       // VAT
  QString unit;      // JM
  double net = 0;       // NETTO
  double netUnit = 0;   // NETTO_JEDN
  double vatAmount = 0; // KWOTAVAT
  double gross = 0;     // BRUTTO
  double grossUnit = 0; // BRUTTO_JEDN
  QString pkwiu;     // PKWIU
  QString klasa;     // KLASA
  double discount = 0;     // RABATPR
  double discountOld = 0;  // RABATOLD
};

// Merges the source lines into the merged ones, in order. A source line whose name, VAT
// rate and unit equal a merged line's as texts (exactly, letter case included) and whose
// net unit price equals it as a number adds its quantity to the first such line; any other
// is appended with its gross unit price made from its gross and quantity (the gross itself
// for a quantity of 0) rounded to 2 decimals and its discount kept as the former discount.
// Amounts of a merged line are left for the issue tab's recalculation.
void mergeItemLines(std::vector<MergeItem>& merged, const std::vector<MergeItem>& source);

// The items of a stored service order (POZYCJE_ZLECENIA), in LP order, each made ready to be
// appended after the issue tab's items as mergeItemLines appends a line. Throws when they
// cannot be read.
std::vector<MergeItem> serviceOrderItemLines(const QString& orderNumber);

// What the issue tab does with the documents selected on the goods-release or the pro
// forma sub-tab.
struct MergePlan {
  // 89 nothing selected, 122 several purchasers, 143 several sellers; 0 the plan holds.
  int refusal = 0;
  // One document: the issue tab reopens it and turns it into a VAT invoice.
  bool convertOne = false;
  QString purchaser;  // the documents' common ID_KONTRAHENTA
  QString seller;     // and their common ID_SPRZEDAWCY
  // The numbers of the goods-release notes taken in; they replace whatever an earlier merge
  // that was never saved left (the invoice's save offers to delete exactly these).
  QStringList mergedNumbers;
  // The notes moved the stock already: the invoice made from them must not move it again.
  bool skipStock = false;
  std::vector<MergeItem> items;  // several documents: the merged lines, in order
};

// Reads the selected documents (numbers in the order of the selection) of the sub-tab (1
// goods-release notes, 2 pro forma) and plans the invoice. Another sub-tab gives a plan
// with refusal 0 and nothing else; a number no longer stored is passed over.
MergePlan planMerge(int subTab, const QStringList& numbers);
