#pragma once

#include "core/memory/SmartClass.h"

class IDocumentItems;
class IVatTable;

// The split of an advance payment over the VAT rates of an advance invoice: the paid
// amount (with the remaining amount at the final stage of the chain) split in proportion
// to the gross of each rate, one row per rate into the working table of the advance split.
// Computed once on first use; reset or a new calculate starts over.
class advanceDocumentItems : public ISmartClass {
 public:
  // A new empty item list of its own.
  advanceDocumentItems();
  // Shares the items (one reference taken); previous advances of the chain given.
  advanceDocumentItems(IDocumentItems* items, double previousAdvances);

  IDocumentItems* getItems() const { return items_; }
  double getPreviousAdvances() const { return previousAdvances_; }
  // The table the split is written into; without one ("STAWKI_VAT_ZALICZKA" of the data
  // module) the split is computed but not written.
  void setTable(IVatTable* table) { table_ = table; }

  void reset();
  void calculate();
  // The split, converted with the items' exchange rate when asked, rounded to 2 decimals.
  double getNet(bool inPln);
  double getVat(bool inPln);
  double getGross(bool inPln);

 protected:
  ~advanceDocumentItems() override;

 private:
  double converted(double amount, bool inPln);

  IDocumentItems* items_;
  IVatTable* table_ = nullptr;
  double net_ = 0;
  double vat_ = 0;
  double gross_ = 0;
  double previousAdvances_ = 0;
  bool computed_ = false;
};
