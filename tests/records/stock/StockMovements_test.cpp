/*
 * Moves ware stock by lists of document items and compares the MAGAZYN column of TOWARY with the
 * expected amounts. The fixture inserts three cards, Items feeds ident, name and quantity to
 * Ware::updateStock or Ware::exchangeStock, and stock() reads the result back with SQL. A move
 * inside a BusinessWork is committed before its stock is read. Warehouse mode is switched through
 * a static call, so the tests turn it on themselves and TearDown turns it off.
 */
#include "RecordsFixture.h"

#include "records/common/BusinessWork.h"
#include "records/stock/IStockItems.h"
#include "records/wares/Ware.h"

#include <vector>

namespace {

// An empty ident makes the move look the ware up by name, ignoring case: "kabel" finds the card
// "Kabel".
struct Item {
  QString ident;
  QString name;
  double quantity;
};

// A document's items as the stock movements read them.
class Items final : public IStockItems {
 public:
  Items(std::initializer_list<Item> items) : items_(items) {}
  int stockItemCount() const override { return int(items_.size()); }
  QString stockItemIdent(int i) const override { return items_[size_t(i)].ident; }
  QString stockItemName(int i) const override { return items_[size_t(i)].name; }
  double stockItemQuantity(int i) const override { return items_[size_t(i)].quantity; }

 private:
  std::vector<Item> items_;
};

class StockMovementsTest : public RecordsFixture {
 protected:
  // The base SetUp comes first because ware() already runs SQL. SRUBA starts at 10 and KABEL at
  // 2.5, both tracked; USLUGA has minimum -1 and so keeps its 0.
  void SetUp() override {
    RecordsFixture::SetUp();
    ware("SRUBA", "Śruba M6", 10, 0);
    ware("USLUGA", "Montaż", 0, -1);
    ware("KABEL", "Kabel", 2.5, 1);
  }
  void TearDown() override {
    Ware::setWarehouseMode(false);
    RecordsFixture::TearDown();
  }
  void ware(const char* ident, const char* name, double stock, double minimum) {
    exec(QStringLiteral("INSERT INTO TOWARY (IDENT, NAZWA, MAGAZYN, MINIMUM, ZESTAW) VALUES (?, ?, ?, ?, 1)"),
         {QString::fromUtf8(ident), QString::fromUtf8(name), stock, minimum});
  }
  // The ident goes into the SQL text itself, so it must hold no quote. A missing card would read
  // as 0 just like an empty one, which is why the tests also count the rows of TOWARY.
  double stock(const char* ident) {
    return otherConnectionValue(QStringLiteral("SELECT MAGAZYN FROM TOWARY WHERE IDENT = '%1'").arg(QLatin1String(ident)))
        .toDouble();
  }
};

TEST_F(StockMovementsTest, DocumentsMoveTheStockOfTrackedCardsInWarehouseMode) {
  const Items sale{{QStringLiteral("SRUBA"), {}, 3.3},
                   {QString(), QStringLiteral("kabel"), 0.5},
                   {QStringLiteral("USLUGA"), {}, 1},
                   {QStringLiteral("NIE MA"), QStringLiteral("Nie ma"), 4}};
  // Warehouse mode is still off here, so the same sale that later takes 3.3 leaves SRUBA at 10.
  Ware::updateStock(sale, 1);
  EXPECT_EQ(stock("SRUBA"), 10);

  Ware::setWarehouseMode(true);
  Ware::updateStock(sale, 1);
  EXPECT_EQ(stock("SRUBA"), 6.7);
  EXPECT_EQ(stock("KABEL"), 2.0);
  EXPECT_EQ(stock("USLUGA"), 0);
  EXPECT_EQ(count(QStringLiteral("TOWARY")), 3);

  // A correction returns the corrected items and takes the new ones.
  const Items corrected{{QStringLiteral("SRUBA"), {}, 1.3}};
  // SRUBA goes 6.7 + 3.3 - 1.3 = 8.7. KABEL is missing from the corrected items, so its 0.5 comes
  // back in full: 2.0 + 0.5 = 2.5.
  Ware::exchangeStock(sale, corrected);
  EXPECT_EQ(stock("SRUBA"), 8.7);
  EXPECT_EQ(stock("KABEL"), 2.5);
  EXPECT_TRUE(shownTexts().isEmpty());
}

// The two ways stock is moved: alone, or inside the unit of work of a document's save (the
// way every document moves it), committed with it. Both keep to the same rules; above all
// a ware whose stock is not tracked (minimum -1, a service) never moves.
enum class Way { Alone, InUnit };

// The moves run in the order given, and the three doubles are the stocks expected after the last
// of them.
struct MoveCase {
  const char* what;
  std::vector<std::pair<Items, int>> moves;  // items and operation (1 takes out, 0 puts back)
  double sruba, usluga, kabel;
  bool warns;  // message 100: more was taken than the stock held
};

TEST_F(StockMovementsTest, EveryWayOfMovingKeepsTheSameRules) {
  const Items sale{{QStringLiteral("SRUBA"), {}, 3}, {QStringLiteral("USLUGA"), {}, 1}};
  const Items returned{{QStringLiteral("USLUGA"), {}, 2}, {QStringLiteral("KABEL"), {}, 0.5}};
  const Items service{{QStringLiteral("USLUGA"), {}, 1}};
  const Items byName{{QString(), QStringLiteral("kabel"), 1}, {QStringLiteral("NIE MA"), QStringLiteral("Nie ma"), 4}};
  const Items tooMuch{{QStringLiteral("KABEL"), {}, 5}};
  const MoveCase cases[] = {
      {"a sale takes the tracked ware only", {{sale, 1}}, 7, 0, 2.5, false},
      {"a service put back stays untracked", {{returned, 0}}, 10, 0, 3, false},
      {"a service sold after a return warns of nothing", {{returned, 0}, {service, 1}}, 10, 0, 3, false},
      {"a ware found by its name, an unknown one skipped", {{byName, 1}}, 10, 0, 1.5, false},
      {"more than the stock stops at zero and says so", {{tooMuch, 1}}, 10, 0, 0, true},
  };
  Ware::setWarehouseMode(true);
  for (const Way way : {Way::Alone, Way::InUnit}) {
    for (const MoveCase& c : cases) {
      const std::string what = std::string(way == Way::Alone ? "alone: " : "in a unit: ") + c.what;
      // Puts the stocks back to their SetUp values, as each case counts from 10, 0 and 2.5 and not
      // from what the case before it left.
      exec(QStringLiteral("UPDATE TOWARY SET MAGAZYN = CASE IDENT WHEN 'SRUBA' THEN 10 WHEN 'KABEL' THEN 2.5 ELSE 0 END"));
      // Without this, message 100 from the last case run alone would still be there for the first
      // case run in a unit, which expects no warning.
      shown.clear();
      for (const auto& [items, operation] : c.moves) {
        if (way == Way::Alone) {
          Ware::updateStock(items, operation);
        } else {
          // Each move gets a unit of its own, so in the case with two moves the return is
          // committed before the service is sold.
          BusinessWork work;
          EXPECT_TRUE(Ware::updateStock(items, operation, work)) << what;
          EXPECT_TRUE(work.commit()) << what;
        }
      }
      EXPECT_EQ(stock("SRUBA"), c.sruba) << what;
      EXPECT_EQ(stock("USLUGA"), c.usluga) << what;
      EXPECT_EQ(stock("KABEL"), c.kabel) << what;
      EXPECT_EQ(shownTexts().contains(message(100)), c.warns) << what;
      EXPECT_EQ(count(QStringLiteral("TOWARY")), 3) << what;
    }
  }
  // A correction in a unit returns the old items and takes the new ones (3 back, 1 out),
  // the service aside.
  exec(QStringLiteral("UPDATE TOWARY SET MAGAZYN = CASE IDENT WHEN 'SRUBA' THEN 10 WHEN 'KABEL' THEN 2.5 ELSE 0 END"));
  BusinessWork work;
  // SRUBA goes 10 + 3 - 1 = 12. The new items are a temporary that is gone before commit(), so the
  // unit must not refer to them later.
  ASSERT_TRUE(Ware::exchangeStock(sale, Items{{QStringLiteral("SRUBA"), {}, 1}, {QStringLiteral("USLUGA"), {}, 5}}, work));
  ASSERT_TRUE(work.commit());
  EXPECT_EQ(stock("SRUBA"), 12);
  EXPECT_EQ(stock("USLUGA"), 0);
}

TEST_F(StockMovementsTest, TakingMoreThanTheStockSaysSoAndStopsAtZero) {
  Ware::setWarehouseMode(true);
  Ware::updateStock(Items{{QStringLiteral("KABEL"), {}, 5}}, 1);
  EXPECT_EQ(stock("KABEL"), 0);
  EXPECT_EQ(shownTexts(), QStringList{message(100)});
  // Putting back 0.25 gives 0.25 and not -2.25: the 2.5 that could not be taken is not carried as
  // a debt.
  Ware::updateStock(Items{{QStringLiteral("KABEL"), {}, 0.25}}, 0);
  EXPECT_EQ(stock("KABEL"), 0.25);
}

}  // namespace
