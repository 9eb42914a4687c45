// Merging the items of several documents line by line: equal name, VAT rate, unit (exact
// texts) and net unit price add up; anything else is a line of its own.

#include "documents/archive/ItemMerge.h"

#include <gtest/gtest.h>

namespace {

MergeItem line(const char* name, double quantity, double netUnit, const char* vat = "23", const char* unit = "szt.") {
  MergeItem item;
  item.name = QString::fromUtf8(name);
  item.quantity = quantity;
  item.netUnit = netUnit;
  item.vat = QString::fromUtf8(vat);
  item.unit = QString::fromUtf8(unit);
  item.gross = quantity * netUnit * 1.23;
  item.discount = 5;
  return item;
}

struct MergeCase {
  const char* name;
  std::vector<MergeItem> first;
  std::vector<MergeItem> second;
  std::vector<double> quantities;  // of the merged lines, in order
};

TEST(ItemMerge, LinesMergeOnlyWhenNameVatUnitAndNetPriceAreEqual) {
  const std::vector<MergeCase> cases{
      {"two notes of 2 pcs each", {line("Śruba", 2, 10)}, {line("Śruba", 2, 10)}, {4}},
      {"another net unit price", {line("Śruba", 2, 10)}, {line("Śruba", 2, 10.5)}, {2, 2}},
      {"a name in another letter case", {line("Śruba", 2, 10)}, {line("śruba", 2, 10)}, {2, 2}},
      {"another VAT rate", {line("Śruba", 2, 10)}, {line("Śruba", 2, 10, "8")}, {2, 2}},
      {"another unit", {line("Śruba", 2, 10)}, {line("Śruba", 2, 10, "23", "kg")}, {2, 2}},
      {"several lines, one match", {line("A", 1, 1), line("B", 1, 2)}, {line("B", 3, 2), line("C", 1, 1)}, {1, 4, 1}},
  };
  for (const MergeCase& c : cases) {
    std::vector<MergeItem> merged;
    mergeItemLines(merged, c.first);
    mergeItemLines(merged, c.second);
    std::vector<double> quantities;
    for (const MergeItem& item : merged) quantities.push_back(item.quantity);
    EXPECT_EQ(quantities, c.quantities) << c.name;
  }
}

TEST(ItemMerge, AnAppendedLineGetsItsGrossUnitPriceAndFormerDiscount) {
  std::vector<MergeItem> merged;
  MergeItem three = line("A", 3, 10);
  three.gross = 100;
  MergeItem none = line("B", 0, 10);
  none.gross = 7.25;
  mergeItemLines(merged, {three, none});
  ASSERT_EQ(merged.size(), 2u);
  EXPECT_DOUBLE_EQ(merged[0].grossUnit, 33.33);
  // A quantity of 0 keeps the gross as the unit price.
  EXPECT_DOUBLE_EQ(merged[1].grossUnit, 7.25);
  EXPECT_DOUBLE_EQ(merged[1].discountOld, 5);
}

}  // namespace
