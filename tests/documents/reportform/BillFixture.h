#pragma once

#include "documents/items/VatRates.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataset.h"

class TFormReports;
class QColor;

// The name of the fixtures' item number i (from 1): six services and parts in turn, every
// seventh with a long name that wraps.
QString fixtureItemName(int i);

// A logo as a seller's row holds it: a JPEG with a coloured mark and the text beside it.
QByteArray fixtureLogoJpeg(const QString& text, const QColor& color);

// Data of a bill as the bill printout hands it to the template: the variables of a
// typical bill, its item rows and the seller's row with a logo.
struct BillFixture {
  platform::MemoryDataset items;
  platform::MemoryDataset seller;
  platform::MemoryDataset remarks;

  BillFixture();
  // Item rows 1..count; every seventh item has a long name that wraps.
  void addItems(int count);
  // One more item row, numbered on; its gross value counts in the totals.
  void addItem(const QString& name, const QString& description, const QString& pkwiu, double quantity,
               double discountPercent, double unitGross, double gross);
  // Binds the datasets to the report form's adapters.
  void bind(TFormReports& form);
  // Sets the bill's variables on its template.
  // The totals (by VAT rate, as the bill computes them) and the amount in words follow
  // from the item rows.
  void setVariables(platform::Report& report) const;
  double grossTotal() const;

  VatRates rates;
};
