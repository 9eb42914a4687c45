/*
 * Checks the take-over's logic without a database: the order in which a predecessor's data reaches
 * the tab, the walk that sums the payments of a chain, and the rounding of the unit gross. A
 * recording target turns each call into text, so order and values are compared as one list. The
 * chain walk fetches its links through a callback, which lets a plain map supply broken and
 * circular chains as easily as sound ones.
 */
#include "documents/advance/AdvanceTakeOver.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QStringList>

namespace {

// Records the calls of the take-over in the order they come.
class RecordingTab final : public IAdvanceTakeOverTarget {
 public:
  explicit RecordingTab(const QString& number) : number_(number) {}
  QStringList calls;

  void setPaidBefore(double amount) override { calls << QStringLiteral("paidBefore %1").arg(amount); }
  void applySeller(const QString& ident) override { calls << withNumber(QStringLiteral("seller ") + ident); }
  void applyPurchaser(const QString& ident) override { calls << withNumber(QStringLiteral("purchaser ") + ident); }
  void setHeader(const AdvanceHeaderFields& header) override { calls << QStringLiteral("header ") + header.order; }
  void setCurrency(const QString& currency, const QString& rate) override {
    calls << QStringLiteral("currency %1 %2").arg(currency, rate);
  }
  void setExemption(int kind, const QString& basis) override { calls << QStringLiteral("exemption %1 %2").arg(kind).arg(basis); }
  void replaceItems(const QVector<AdvanceItemRow>& rows) override { calls << QStringLiteral("items %1").arg(rows.size()); }
  void setPaid(double amount) override { calls << QStringLiteral("paid %1").arg(amount); }
  void confirmItems() override { calls << QStringLiteral("confirm"); }

 private:
  // The purchaser change must already see the predecessor's number.
  QString withNumber(const QString& call) const { return call + QStringLiteral(" [") + number_ + QStringLiteral("]"); }
  // A reference, so each recorded call shows the number as it is at that moment; a copy would keep
  // the empty string from construction. The string must outlive the tab.
  const QString& number_;
};

TEST(AdvanceTakeOver, HandsThePredecessorOverInTheOrderTheTabReliesOn) {
  AdvanceTakeOver data;
  data.number = QStringLiteral("3/ZAL/2024");
  data.sellerIdent = QStringLiteral("S1");
  data.purchaserIdent = QStringLiteral("K1");
  data.header.order = QStringLiteral("ZAM-7");
  data.currency = QStringLiteral("EUR");
  data.rate = QStringLiteral("4,3");
  data.exemptionKind = 2;
  data.exemptionBasis = QStringLiteral("art. 43");
  data.remaining = 700;
  data.paidOnChain = 300;
  // Only the number of rows is recorded, so default rows are enough.
  data.items.resize(3);

  // Starts empty. The number in brackets after the seller and purchaser calls therefore proves
  // that it was assigned before either of them ran.
  QString previous;
  RecordingTab tab(previous);
  applyAdvanceTakeOver(data, previous, tab);

  EXPECT_EQ(previous, data.number);
  // The amount paid before is set twice: to 0 at the start and to the chain's 300 after the new
  // payment of 700. Comparing the whole list makes a mere swap of two calls fail.
  EXPECT_EQ(tab.calls, (QStringList{"paidBefore 0", "seller S1 [3/ZAL/2024]", "purchaser K1 [3/ZAL/2024]",
                                    "header ZAM-7", "currency EUR 4,3", "exemption 2 art. 43", "items 3",
                                    "paid 700", "paidBefore 300", "confirm"}));
}

// A stored chain by number: number -> (predecessor, paid).
using Chain = QMap<QString, std::pair<QString, double>>;

double sumOver(const Chain& chain, const QString& number) {
  // An unknown number gives no link, which ends the walk. The map is const, so the lookup cannot
  // insert an entry.
  return sumChainPayments(number, [&](const QString& n) -> std::optional<AdvanceChainLink> {
    if (!chain.contains(n)) return std::nullopt;
    return AdvanceChainLink{n, chain[n].first, chain[n].second};
  });
}

TEST(AdvanceTakeOver, ChainSumIncludesTheChosenInvoiceAndEndsOnBadLinks) {
  struct Case {
    const char* what;
    Chain chain;
    QString chosen;
    double expected;
  };
  // In the loop the walk goes C, B, A and meets C again, which is not added twice: 4 + 2 + 1 = 7.
  // With X missing, 300 + 200 = 500 still counts.
  const Case cases[] = {
      {"first of a chain", {{"A", {"", 100}}}, "A", 100},
      {"third of a chain", {{"A", {"", 100}}, {"B", {"A", 200}}, {"C", {"B", 300.5}}}, "C", 600.5},
      {"row naming itself counts once", {{"A", {"A", 100}}}, "A", 100},
      {"missing predecessor ends with what was found", {{"B", {"X", 200}}, {"C", {"B", 300}}}, "C", 500},
      {"loop ends", {{"A", {"C", 1}}, {"B", {"A", 2}}, {"C", {"B", 4}}}, "C", 7},
      {"chosen invoice vanished", {{"A", {"", 100}}}, "Z", 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(sumOver(c.chain, c.chosen), c.expected) << c.what;
}

TEST(AdvanceTakeOver, UnitGrossIsRecomputedAtTheItemPrecision) {
  EXPECT_DOUBLE_EQ(advanceUnitGross(100, 3, 2), 33.33);
  // The third argument is the number of decimals kept: the same 100 / 3 gives 33.33 with 2 and
  // 33.333 with 3.
  EXPECT_DOUBLE_EQ(advanceUnitGross(100, 3, 3), 33.333);
  EXPECT_DOUBLE_EQ(advanceUnitGross(100, 0, 2), 100);  // quantity 0: the gross itself, not a division by zero
}

}  // namespace
