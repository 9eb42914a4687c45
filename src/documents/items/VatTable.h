#pragma once

#include <QString>

// One row of a printout table by VAT rate: the rate as printed ("23%", "zw."), and the
// VAT, net and gross amounts of that rate.
struct VatTableRow {
  QString rate;
  double vat = 0;
  double net = 0;
  double gross = 0;
};

// A working table that receives rows by VAT rate: "STAWKIVAT" (the VAT table of the
// printouts) and "STAWKI_VAT_ZALICZKA" (the split of an advance payment). The data module
// provides the ones over its working tables; the summaries only write rows into them.
class IVatTable {
 public:
  virtual ~IVatTable() = default;
  // Closes the table, empties it and opens it again.
  virtual void reset() = 0;
  // Appends one row ("VAT", "KWOTAVAT", "NETTO", "BRUTTO") and posts it.
  virtual void appendRow(const VatTableRow& row) = 0;
};
