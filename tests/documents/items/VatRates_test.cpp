// Totals by VAT rate, worked by hand to the grosz.
#include "documents/items/VatRates.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The price mode decides which amount is summed per rate and which is derived: net prices add the
// VAT to the net, gross prices take it out of the gross. A summary must be read in the mode it was
// filled in.
constexpr int NetPrices = 0;
constexpr int GrossPrices = 1;
constexpr double Grosz = 1e-9;  // amounts are compared exactly up to floating noise

// A working table that keeps the rows written into it.
class RecordingVatTable : public IVatTable {
 public:
  // Counting the calls lets a test tell a table that was reset once from one that was merely
  // empty.
  void reset() override {
    rows.clear();
    ++resets;
  }
  void appendRow(const VatTableRow& row) override { rows.push_back(row); }

  std::vector<VatTableRow> rows;
  int resets = 0;
};

struct Line {
  const char* rate;
  double amount;
};

// Lines are added in the order given, so the list also fixes the order of the entries that the
// tests expect.
VatRates summaryOf(int priceMode, std::initializer_list<Line> lines) {
  VatRates rates;
  for (const Line& line : lines) rates.add(QString::fromUtf8(line.rate), priceMode, line.amount);
  return rates;
}

struct Entry {
  const char* rate;
  double net;
  double vat;
  double gross;
};

// Compares entries by position, so a wrong order fails as well as a wrong amount. The size is
// asserted first because the loop indexes by the expected list; a failed assertion leaves only
// this helper, and the calling test goes on.
void expectEntries(const VatRates& rates, std::initializer_list<Entry> expected) {
  ASSERT_EQ(rates.entries().size(), expected.size());
  std::size_t i = 0;
  for (const Entry& e : expected) {
    const VatRate& entry = rates.entries()[i++];
    // The index has already been advanced here, so the message counts entries from 1.
    EXPECT_EQ(entry.getRate(), QString::fromUtf8(e.rate)) << "entry " << i;
    EXPECT_NEAR(entry.getNet(), e.net, Grosz) << e.rate;
    EXPECT_NEAR(entry.getVat(), e.vat, Grosz) << e.rate;
    EXPECT_NEAR(entry.getGross(), e.gross, Grosz) << e.rate;
  }
}

// The amounts come as VAT, net, gross here, but as net, VAT, gross in Entry; swapping them
// compiles without complaint.
void expectRow(const VatTableRow& row, const char* rate, double vat, double net, double gross) {
  EXPECT_EQ(row.rate, QString::fromUtf8(rate));
  EXPECT_NEAR(row.vat, vat, Grosz) << rate;
  EXPECT_NEAR(row.net, net, Grosz) << rate;
  EXPECT_NEAR(row.gross, gross, Grosz) << rate;
}

}  // namespace

TEST(VatRates, VatComesFromTheSummedNetNotFromTheLines) {
  // Each line alone would carry 0,02 of VAT; the rate's 0,20 carries 0,05.
  const VatRates rates = summaryOf(NetPrices, {{"23", 0.10}, {"23", 0.10}});
  expectEntries(rates, {{"23", 0.20, 0.05, 0.25}});
  EXPECT_NEAR(rates.getNet(NetPrices, 1.0), 0.20, Grosz);
  EXPECT_NEAR(rates.getVat(1.0), 0.05, Grosz);
  EXPECT_NEAR(rates.getGross(NetPrices, 1.0), 0.25, Grosz);
}

TEST(VatRates, MixedRatesKeepTheOrderOfFirstAppearance) {
  // The second 23 line joins the first entry instead of making a third: 30 + 10 = 40, and 40 x 23%
  // = 9.20.
  const VatRates rates = summaryOf(NetPrices, {{"23", 30.00}, {"8", 50.00}, {"23", 10.00}});
  expectEntries(rates, {{"23", 40.00, 9.20, 49.20}, {"8", 50.00, 4.00, 54.00}});
  EXPECT_NEAR(rates.getNet(NetPrices, 1.0), 90.00, Grosz);
  EXPECT_NEAR(rates.getVat(1.0), 13.20, Grosz);
  EXPECT_NEAR(rates.getGross(NetPrices, 1.0), 103.20, Grosz);
}

TEST(VatRates, GrossPricesTakeTheVatOutOfTheSummedGross) {
  // 36.90 x 23 / 123 = 6.90 of VAT, and the net is what is left, 30.00.
  const VatRates rates = summaryOf(GrossPrices, {{"23", 12.30}, {"23", 24.60}});
  expectEntries(rates, {{"23", 30.00, 6.90, 36.90}});
  EXPECT_NEAR(rates.getNet(GrossPrices, 1.0), 30.00, Grosz);
  EXPECT_NEAR(rates.getGross(GrossPrices, 1.0), 36.90, Grosz);
}

// Halves such as 0.505 and 0.115 have no exact binary form, so a product that lands just below one
// must still be rounded up.
TEST(VatRates, RoundingPointsOfTheRateVat) {
  // From the net: 10,10 x 5% = 0,505 goes up; 0,02 x 23% = 0,0046 goes to nothing.
  expectEntries(summaryOf(NetPrices, {{"5", 10.10}, {"23", 0.02}}), {{"5", 10.10, 0.51, 10.61}, {"23", 0.02, 0.0, 0.02}});
  // From the gross (item amounts at 3 decimals): 0,615 x 23/123 = 0,115 goes up, and the
  // net follows by subtraction without being rounded again.
  expectEntries(summaryOf(GrossPrices, {{"23", 0.615}}), {{"23", 0.495, 0.12, 0.615}});
  // Negative lines (a correction) round away from zero.
  expectEntries(summaryOf(NetPrices, {{"5", -10.10}}), {{"5", -10.10, -0.51, -10.61}});
}

// Entries are keyed by the text of the rate, so three rates that all carry no VAT stay apart,
// while the second "zw." line joins the first.
TEST(VatRates, ExemptAndNotTaxableAreSeparateEntriesWithoutVat) {
  const VatRates rates = summaryOf(NetPrices, {{"zw.", 100.00}, {"np.", 50.00}, {"0", 20.00}, {"zw.", 1.00}});
  expectEntries(rates, {{"zw.", 101.00, 0.0, 101.00}, {"np.", 50.00, 0.0, 50.00}, {"0", 20.00, 0.0, 20.00}});
  const VatRates gross = summaryOf(GrossPrices, {{"np.", 12.34}});
  expectEntries(gross, {{"np.", 12.34, 0.0, 12.34}});
}

TEST(VatRates, CurrencyTotalsConvertAndRoundEachRateBeforeTheSum) {
  // Net prices: each rate's 1,01 converts to 4,276845 -> 4,28, so the PLN net is 8,56;
  // converting the summed 2,02 first would give 8,55.
  const VatRates net = summaryOf(NetPrices, {{"23", 1.01}, {"8", 1.01}});
  EXPECT_NEAR(net.getNet(NetPrices, 4.2345), 8.56, Grosz);
  // Each entry's rounded VAT is converted: 0.23 x 4.2345 gives 0.97 and 0.08 x 4.2345 gives 0.34.
  // Taking 23% of the converted net 4.28 would give 0.98 instead.
  EXPECT_NEAR(net.getVat(4.2345), 0.97 + 0.34, Grosz);
  EXPECT_NEAR(net.getGross(NetPrices, 4.2345), 8.56 + 0.97 + 0.34, Grosz);

  // Gross prices: the PLN net is the converted gross less the converted VAT.
  const VatRates gross = summaryOf(GrossPrices, {{"23", 12.30}, {"8", 10.80}});
  EXPECT_NEAR(gross.getGross(GrossPrices, 4.2), 51.66 + 45.36, Grosz);
  EXPECT_NEAR(gross.getVat(4.2), 9.66 + 3.36, Grosz);
  // Per rate: 51.66 - 9.66 = 42.00 and 45.36 - 3.36 = 42.00.
  EXPECT_NEAR(gross.getNet(GrossPrices, 4.2), 42.00 + 42.00, Grosz);
  // In the document currency the totals are the entries' own.
  EXPECT_NEAR(gross.getGross(GrossPrices, 1.0), 23.10, Grosz);
  EXPECT_NEAR(gross.getNet(GrossPrices, 1.0), 20.00, Grosz);
}

// Holds only while one of the three totals is derived from the other two. Rounding each on its own
// would break it: at 3.9871 the net-price entry for 8% has 3.33 -> 13.28 and 0.27 -> 1.08,
// together 14.36, but its gross 3.60 -> 14.35.
TEST(VatRates, TotalsAddUpAtAnyMultiplier) {
  const VatRates net = summaryOf(NetPrices, {{"23", 17.37}, {"8", 3.33}, {"5", 0.07}, {"zw.", 9.99}});
  const VatRates gross = summaryOf(GrossPrices, {{"23", 17.37}, {"8", 3.33}, {"5", 0.07}, {"np.", 9.99}});
  for (double m : {1.0, 0.0137, 3.9871, 4.2, 4.2345, 158.3333}) {
    EXPECT_NEAR(net.getNet(NetPrices, m) + net.getVat(m), net.getGross(NetPrices, m), Grosz) << m;
    EXPECT_NEAR(gross.getNet(GrossPrices, m) + gross.getVat(m), gross.getGross(GrossPrices, m), Grosz) << m;
  }
}

TEST(VatRates, CorrectionDifferenceIsAfterMinusBefore) {
  VatRates difference = summaryOf(NetPrices, {{"23", 100.00}, {"8", 50.00}});
  const VatRates before = summaryOf(NetPrices, {{"23", 80.00}, {"5", 20.00}});
  // Changes the summary it is called on. Rates are matched by name; one found only in the summary
  // taken off, here 5, is appended at the end with its amounts negated.
  difference.subtract(before);
  expectEntries(difference,
                {{"23", 20.00, 4.60, 24.60}, {"8", 50.00, 4.00, 54.00}, {"5", -20.00, -1.00, -21.00}});
  EXPECT_NEAR(difference.getNet(NetPrices, 1.0), 50.00, Grosz);
  EXPECT_NEAR(difference.getVat(1.0), 7.60, Grosz);
  EXPECT_NEAR(difference.getGross(NetPrices, 1.0), 57.60, Grosz);
}

TEST(VatRates, SubtractingAnEqualSummaryLeavesZeroes) {
  VatRates after = summaryOf(GrossPrices, {{"23", 12.30}, {"zw.", 5.00}});
  after.subtract(summaryOf(GrossPrices, {{"23", 12.30}, {"zw.", 5.00}}));
  // Entries that cancel out stay in the summary with zero amounts, so isEmpty would not report
  // such a difference as empty.
  expectEntries(after, {{"23", 0.0, 0.0, 0.0}, {"zw.", 0.0, 0.0, 0.0}});
}

TEST(VatRates, VatRateSubtractOnlyMatchesItsOwnRate) {
  VatRate mine(QStringLiteral("23"));
  mine.addNet(10.00);
  VatRate other(QStringLiteral("8"));
  other.addNet(5.00);
  // False tells the caller that the rates differ and nothing was taken off.
  EXPECT_FALSE(mine.subtract(other));
  EXPECT_NEAR(mine.getNet(), 10.00, Grosz);
  EXPECT_NEAR(mine.getVat(), 2.30, Grosz);
}

TEST(VatRates, WriteToFillsThePrintoutTable) {
  RecordingVatTable table;
  table.rows.push_back({QStringLiteral("old"), 1, 1, 1});
  // Numeric rates get a per cent sign in the table, the worded ones are written as they are.
  summaryOf(NetPrices, {{"23", 40.00}, {"zw.", 10.00}, {"np.", 5.00}, {"8", 50.00}}).writeTo(table);
  EXPECT_EQ(table.resets, 1);
  ASSERT_EQ(table.rows.size(), 4u);
  expectRow(table.rows[0], "23%", 9.20, 40.00, 49.20);
  expectRow(table.rows[1], "zw.", 0.0, 10.00, 10.00);
  expectRow(table.rows[2], "np.", 0.0, 5.00, 5.00);
  expectRow(table.rows[3], "8%", 4.00, 50.00, 54.00);
}

TEST(VatRates, AdvanceSplitLetsTheLastRateTakeTheRemainder) {
  const VatRates rates = summaryOf(GrossPrices, {{"23", 100.00}, {"8", 100.00}, {"5", 100.00}});
  RecordingVatTable table;
  double vat = 0;
  double net = 0;
  rates.splitAmount(table, vat, net, 10.00);
  // Stops the test before the rows are indexed if one is missing.
  ASSERT_EQ(table.rows.size(), 3u);
  // Each share is 10.00 x 100 / 300, rounded to 3.33, and the last rate takes 10.00 - 6.66 = 3.34,
  // so no grosz is lost. The VAT is taken out of the share, 3.33 x 23 / 123 = 0.62, and the net is
  // the rest, 2.71.
  expectRow(table.rows[0], "23%", 0.62, 2.71, 3.33);
  expectRow(table.rows[1], "8%", 0.25, 3.08, 3.33);
  expectRow(table.rows[2], "5%", 0.16, 3.18, 3.34);
  EXPECT_NEAR(vat, 1.03, Grosz);
  EXPECT_NEAR(net, 8.97, Grosz);
}

TEST(VatRates, AdvanceSplitFollowsTheGrossShares) {
  // Shares 123/177 and 54/177 of 100,00: 69,49 and what is left, 30,51.
  const VatRates rates = summaryOf(NetPrices, {{"23", 100.00}, {"8", 50.00}});
  RecordingVatTable table;
  double vat = 0;
  double net = 0;
  rates.splitAmount(table, vat, net, 100.00);
  ASSERT_EQ(table.rows.size(), 2u);
  expectRow(table.rows[0], "23%", 12.99, 56.50, 69.49);
  expectRow(table.rows[1], "8%", 2.26, 28.25, 30.51);
  // The two output totals are the sums of the rows: 12.99 + 2.26 here, and 56.50 + 28.25 for the
  // net.
  EXPECT_NEAR(vat, 15.25, Grosz);
  EXPECT_NEAR(net, 84.75, Grosz);
  EXPECT_NEAR(table.rows[0].gross + table.rows[1].gross, 100.00, Grosz);
}

// With a total gross of 0 there are no proportions to divide by, so the earlier rates get nothing
// and the remainder rule hands all 50.00 to the last.
TEST(VatRates, AdvanceSplitWithoutGrossGivesTheWholeAmountToTheLastRate) {
  const VatRates rates = summaryOf(NetPrices, {{"23", 0.0}, {"zw.", 0.0}});
  RecordingVatTable table;
  double vat = 0;
  double net = 0;
  rates.splitAmount(table, vat, net, 50.00);
  ASSERT_EQ(table.rows.size(), 2u);
  expectRow(table.rows[0], "23%", 0.0, 0.0, 0.0);
  expectRow(table.rows[1], "zw.", 0.0, 50.00, 50.00);
  EXPECT_NEAR(net, 50.00, Grosz);
}

TEST(VatRates, AdvanceSplitOfAnEmptySummaryWritesNothing) {
  RecordingVatTable table;
  table.rows.push_back({QStringLiteral("old"), 1, 1, 1});
  // Values other than 0 show that an empty summary leaves both outputs as they were, so a caller
  // must set them beforehand. The table is still emptied of its old row.
  double vat = 7;
  double net = 9;
  VatRates().splitAmount(table, vat, net, 10.00);
  EXPECT_TRUE(table.rows.empty());
  EXPECT_EQ(vat, 7);
  EXPECT_EQ(net, 9);
}

TEST(VatRates, ClearEmptiesTheSummary) {
  VatRates rates = summaryOf(NetPrices, {{"23", 10.00}});
  rates.clear();
  EXPECT_TRUE(rates.isEmpty());
  EXPECT_EQ(rates.getGross(NetPrices, 1.0), 0.0);
  // A cleared summary can be filled again, and nothing of the 23 entry may come back into it.
  rates.add(QStringLiteral("8"), NetPrices, 10.00);
  expectEntries(rates, {{"8", 10.00, 0.80, 10.80}});
}
