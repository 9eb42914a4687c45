#pragma once

#include "documents/items/VatTable.h"

namespace platform {
class Dataset;
class MemoryDataset;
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

// A printout table by VAT rate held in memory, with the columns VAT, NETTO, KWOTAVAT and
// BRUTTO in this order: the rows a printout hands its template directly.
class MemoryVatTable final : public IVatTable {
 public:
  explicit MemoryVatTable(platform::MemoryDataset& rows) : rows_(rows) {}
  void reset() override;
  void appendRow(const VatTableRow& row) override;

 private:
  platform::MemoryDataset& rows_;
};
