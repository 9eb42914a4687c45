#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportDataset.h"

class TFormReports;

// Data of a bill as the bill printout hands it to the template: the variables of a
// typical bill, its item rows and the seller's row with a logo.
struct BillFixture {
  platform::MemoryDataset items;
  platform::MemoryDataset seller;
  platform::MemoryDataset remarks;

  BillFixture();
  // Item rows 1..count; every seventh item has a long name that wraps.
  void addItems(int count);
  // Binds the datasets to the report form's adapters.
  void bind(TFormReports& form);
  // Sets the bill's variables on its template.
  void setVariables(platform::Report& report) const;
  double grossTotal = 0;
};
