// The amounts of a line item in net and gross prices at every item precision, with
// discounts and quantity 0, and the list rules that do not need a database.

#include "documents/items/DocumentItems.h"
#include "documents/items/IItem.h"
#include "documents/items/Item.h"
#include "documents/parts/DecimalPlaces.h"

#include <gtest/gtest.h>

namespace {

struct ItemDeleter {
  void operator()(IItem* item) const { item->release(); }
};
using ItemPtr = std::unique_ptr<IItem, ItemDeleter>;

struct CalcCase {
  int priceMode;  // 0 net prices, 1 gross prices
  int precision;
  double unitPrice;  // the unit price of the price mode
  double quantity;
  const char* vat;
  double discount;  // RabatPr asked for (0: none)
  // Expected
  double netUnit, grossUnit, net, vatAmount, gross;
};

void PrintTo(const CalcCase& c, std::ostream* os) {
  *os << (c.priceMode ? "gross" : "net") << " P" << c.precision << " " << c.unitPrice << " x " << c.quantity << " @"
      << c.vat << " -" << c.discount << "%";
}

class ItemCalculation : public ::testing::TestWithParam<CalcCase> {
 protected:
  void TearDown() override { setDecimalPlaces(2); }
};

TEST_P(ItemCalculation, LineAmountsFollowTheUnitPriceQuantityRateAndPrecision) {
  const CalcCase& c = GetParam();
  setDecimalPlaces(c.precision);
  ItemPtr item(newItem());
  if (c.priceMode == 0)
    item->setNettoJedn(c.unitPrice);
  else
    item->setBruttoJedn(c.unitPrice);
  item->setIlosc(c.quantity);
  item->setVat(QString::fromUtf8(c.vat));
  item->setRabatPr(c.discount);
  // As the lists do: the discount on the unit price, then the amounts.
  item->applyDiscount(c.priceMode);
  item->calculate(c.priceMode, QStringLiteral("23"));
  EXPECT_DOUBLE_EQ(item->getNettoJedn(), c.netUnit);
  EXPECT_DOUBLE_EQ(item->getBruttoJedn(), c.grossUnit);
  EXPECT_DOUBLE_EQ(item->getNetto(), c.net);
  EXPECT_DOUBLE_EQ(item->getKwotaVat(), c.vatAmount);
  EXPECT_DOUBLE_EQ(item->getBrutto(), c.gross);
  // Whatever the precision, net and VAT make the gross to the last decimal.
  EXPECT_NEAR(item->getNetto() + item->getKwotaVat(), item->getBrutto(), 1e-9);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(NetPrices, ItemCalculation, ::testing::Values(
    //        mode P  unit     qty   vat    disc   netUnit   grossUnit net      vat      gross
    CalcCase{0, 2, 10.00,   3,    "23",  0,     10.00,    12.30,    30.00,   6.90,    36.90},
    CalcCase{0, 3, 1.235,   3,    "23",  0,     1.235,    1.519,    3.705,   0.852,   4.557},
    CalcCase{0, 4, 1.2345,  3,    "8",   0,     1.2345,   1.3333,   3.7035,  0.2963,  3.9998},
    CalcCase{0, 2, 1.235,   3,    "23",  0,     1.235,    1.52,     3.71,    0.85,    4.56},
    CalcCase{0, 2, 100.00,  2,    "23",  10,    90.00,    110.70,   180.00,  41.40,   221.40},
    CalcCase{0, 3, 19.99,   7,    "5",   12.5,  17.491,   18.366,   122.437, 6.122,   128.559},
    CalcCase{0, 2, 100.00,  1,    "23",  -10,   110.00,   135.30,   110.00,  25.30,   135.30},
    CalcCase{0, 2, 0.10,    1,    "zw.", 0,     0.10,     0.10,     0.10,    0.00,    0.10},
    CalcCase{0, 2, 5.555,   -3,   "23",  0,     5.555,    6.83,     -16.67,  -3.83,   -20.50},
    // Quantity 0: no amounts; the unit price of the mode rounded to P, the other 0.
    CalcCase{0, 2, 12.345,  0,    "23",  0,     12.35,    0,        0,       0,       0},
    CalcCase{0, 3, 12.3456, 0,    "23",  0,     12.346,   0,        0,       0,       0}));

INSTANTIATE_TEST_SUITE_P(GrossPrices, ItemCalculation, ::testing::Values(
    CalcCase{1, 2, 12.30,   3,    "23",  0,     10.00,    12.30,    30.00,   6.90,    36.90},
    // The gross line amount has two decimals at any precision.
    CalcCase{1, 3, 1.235,   3,    "23",  0,     1.005,    1.235,    3.016,   0.694,   3.71},
    // 12.34 x 23 / 123 = 2.30748: rounded once to three decimals.
    CalcCase{1, 3, 1.234,   10,   "23",  0,     1.003,    1.234,    10.033,  2.307,   12.34},
    CalcCase{1, 4, 1.2345,  3,    "8",   0,     1.142,    1.2345,   3.4259,  0.2741,  3.70},
    CalcCase{1, 2, 123.00,  1,    "23",  10,    90.00,    110.70,   90.00,   20.70,   110.70},
    CalcCase{1, 4, 99.99,   2,    "23",  5,     77.2277,  94.9905,  154.4553, 35.5247, 189.98},
    CalcCase{1, 2, 1.31,    1,    "23",  0,     1.07,     1.31,     1.07,    0.24,    1.31},
    CalcCase{1, 2, 50.00,   1,    "np.", 0,     50.00,    50.00,    50.00,   0.00,    50.00},
    CalcCase{1, 2, 12.345,  0,    "23",  0,     0,        12.35,    0,       0,       0},
    CalcCase{1, 4, 12.34567, 0,   "23",  0,     0,        12.3457,  0,       0,       0}));
// clang-format on

TEST(ItemRules, AnItemWithoutARateTakesTheDefaultAndKeepsIt) {
  ItemPtr item(newItem());
  item->setNettoJedn(10);
  item->setIlosc(1);
  item->calculate(0, QStringLiteral("8"));
  EXPECT_EQ(item->getVat(), QStringLiteral("8"));
  item->calculate(0, QStringLiteral("23"));
  EXPECT_EQ(item->getVat(), QStringLiteral("8"));
  EXPECT_DOUBLE_EQ(item->getBrutto(), 10.80);

  ItemPtr exempt(newItem());
  exempt->setNettoJedn(10);
  exempt->setIlosc(2);
  exempt->calculate(0, QString());
  EXPECT_DOUBLE_EQ(exempt->getKwotaVat(), 0);
  EXPECT_DOUBLE_EQ(exempt->getBrutto(), 20);
}

TEST(ItemRules, DiscountsRememberThePriceBeforeAndRefuseAHundredPercent) {
  ItemPtr item(newItem());
  item->setNettoJedn(100);
  item->setRabatPr(10);
  item->applyDiscount(0);
  EXPECT_DOUBLE_EQ(item->getNettoPr(), 100);
  EXPECT_DOUBLE_EQ(item->getNettoJedn(), 90);
  EXPECT_DOUBLE_EQ(item->getRabatOld(), 10);

  item->setRabatPr(20);
  item->applyDiscount(0);
  EXPECT_DOUBLE_EQ(item->getNettoPr(), 100);
  EXPECT_DOUBLE_EQ(item->getNettoJedn(), 80);
  EXPECT_DOUBLE_EQ(item->getRabatOld(), 20);

  for (double refused : {100.0, 150.0}) {
    item->setRabatPr(refused);
    item->applyDiscount(0);
    EXPECT_DOUBLE_EQ(item->getRabatPr(), 20);
    EXPECT_DOUBLE_EQ(item->getNettoJedn(), 80);
  }
  // The same discount again only refreshes the price before it.
  item->setNettoPr(0);
  item->applyDiscount(0);
  EXPECT_DOUBLE_EQ(item->getNettoPr(), 100);
  EXPECT_DOUBLE_EQ(item->getNettoJedn(), 80);

  // A stored discount of 100 % or more is cleared before anything is derived from it.
  item->setRabatOld(100);
  item->applyDiscount(0);
  EXPECT_DOUBLE_EQ(item->getRabatOld(), 0);
  EXPECT_DOUBLE_EQ(item->getNettoJedn(), 80);
}

TEST(ItemRules, ACopyHoldsEveryProperty) {
  ItemPtr item(newItem());
  item->setLp(3);
  item->setIdent(QStringLiteral("KABEL"));
  item->setNazwa(QStringLiteral("Kabel HDMI 2 m"));
  item->setJm(QStringLiteral("szt."));
  item->setKlasa(QStringLiteral("I"));
  item->setPkwiu(QStringLiteral("27.32.13"));
  item->setIlosc(2.5);
  item->setNettoJedn(10);
  item->setNetto(25);
  item->setVat(QStringLiteral("23"));
  item->setKwotaVat(5.75);
  item->setBruttoJedn(12.3);
  item->setBrutto(30.75);
  item->setNettoPr(11);
  item->setRabatPr(9);
  item->setRabatOld(9);
  item->setWydano(1);
  item->setOpis(QStringLiteral("opis"));
  item->setKodTaryfy(QStringLiteral("8544"));
  item->setKraj(QStringLiteral("PL"));
  ItemPtr copy(newItem(*item));
  EXPECT_EQ(copy->getLp(), 3);
  EXPECT_EQ(copy->getIdent(), item->getIdent());
  EXPECT_EQ(copy->getNazwa(), item->getNazwa());
  EXPECT_EQ(copy->getJm(), item->getJm());
  EXPECT_EQ(copy->getKlasa(), item->getKlasa());
  EXPECT_EQ(copy->getPkwiu(), item->getPkwiu());
  EXPECT_EQ(copy->getIlosc(), 2.5);
  EXPECT_EQ(copy->getNettoJedn(), 10);
  EXPECT_EQ(copy->getNetto(), 25);
  EXPECT_EQ(copy->getVat(), item->getVat());
  EXPECT_EQ(copy->getKwotaVat(), 5.75);
  EXPECT_EQ(copy->getBruttoJedn(), 12.3);
  EXPECT_EQ(copy->getBrutto(), 30.75);
  EXPECT_EQ(copy->getNettoPr(), 11);
  EXPECT_EQ(copy->getRabatPr(), 9);
  EXPECT_EQ(copy->getRabatOld(), 9);
  EXPECT_EQ(copy->getWydano(), 1);
  EXPECT_EQ(copy->getOpis(), item->getOpis());
  EXPECT_EQ(copy->getKodTaryfy(), item->getKodTaryfy());
  EXPECT_EQ(copy->getKraj(), item->getKraj());
}

}  // namespace
