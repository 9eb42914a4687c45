#pragma once

#include "documents/items/VatTable.h"

namespace platform {
class Dataset;
}

// Closes a working table, deletes its rows and opens it again (the printout tables are
// filled anew for every printout).
void emptyWorkingTable(platform::Dataset& table);

// A printout table by VAT rate over a working table of the data module ("STAWKIVAT",
// "STAWKI_VAT_ZALICZKA").
class DatasetVatTable final : public IVatTable {
 public:
  explicit DatasetVatTable(platform::Dataset& table) : table_(table) {}
  void reset() override;
  void appendRow(const VatTableRow& row) override;

 private:
  platform::Dataset& table_;
};
