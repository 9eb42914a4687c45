#include "RecordsFixture.h"

#include "records/stock/IStockItems.h"
#include "records/wares/Ware.h"

#include <vector>

namespace {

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
  Ware::exchangeStock(sale, corrected);
  EXPECT_EQ(stock("SRUBA"), 8.7);
  EXPECT_EQ(stock("KABEL"), 2.5);
  EXPECT_TRUE(shownTexts().isEmpty());
}

TEST_F(StockMovementsTest, TakingMoreThanTheStockSaysSoAndStopsAtZero) {
  Ware::setWarehouseMode(true);
  Ware::updateStock(Items{{QStringLiteral("KABEL"), {}, 5}}, 1);
  EXPECT_EQ(stock("KABEL"), 0);
  EXPECT_EQ(shownTexts(), QStringList{message(100)});
  Ware::updateStock(Items{{QStringLiteral("KABEL"), {}, 0.25}}, 0);
  EXPECT_EQ(stock("KABEL"), 0.25);
}

}  // namespace
