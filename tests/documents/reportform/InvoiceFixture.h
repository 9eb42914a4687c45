#pragma once

#include "documents/items/VatRates.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataset.h"

class TFormReports;

// Data of a VAT invoice as its printout hands it to the template: item rows with net and
// gross prices at two VAT rates, the totals by rate, the seller's row with a logo, and the
// variables of a typical invoice. The full variant adds a recipient, a foreign currency
// with the totals in złoty, PKWiU and discount columns, the balance, long remarks and the
// transfer slip.
struct InvoiceFixture {
  platform::MemoryDataset items;
  platform::MemoryDataset rates;
  platform::MemoryDataset seller;
  platform::MemoryDataset remarks;

  InvoiceFixture();
  // Item rows 1..count; every seventh item has a long name that wraps.
  void addItems(int count);
  // One more item row at net prices, numbered on.
  void addItem(const QString& name, double quantity, double unitNet, const QString& vat, double discountPercent = 0,
               const QString& pkwiu = {});
  // Binds the datasets to the report form's adapters (the rows by rate are written first).
  void bind(TFormReports& form);
  // Sets the invoice's variables and the columns a typical invoice shows; full adds every
  // optional block.
  void setVariables(platform::Report& report, bool full = false);
  double net() const { return summary.getNet(0, 1.0); }
  double vat() const { return summary.getVat(1.0); }
  double gross() const { return summary.getGross(0, 1.0); }

  VatRates summary;
};
