// The rules of an item list kept in memory: numbering, recalculation, the summary and
// totals by VAT rate, discounts, flags and copies.

#include "documents/items/DocumentItems.h"
#include "documents/items/IItem.h"
#include "documents/parts/DecimalPlaces.h"

#include <gtest/gtest.h>

namespace {

// Lists are given up through release(), so the default deleter of unique_ptr must not be used for
// them.
struct ListDeleter {
  void operator()(IDocumentItems* list) const { list->release(); }
};
using ListPtr = std::unique_ptr<IDocumentItems, ListDeleter>;

// Adds an item as the issue tab does: created, filled, numbered and calculated by the list.
IItem* add(IDocumentItems& list, const char* name, double quantity, double unitPrice, const char* vat,
           double discount = 0) {
  // Everything is filled in before addItem, because that call calculates from these values and may
  // replace the VAT rate.
  IItem* item = list.createItem();
  item->setNazwa(QString::fromUtf8(name));
  item->setIlosc(quantity);
  // Price mode 0 takes the unit price as net, other modes as gross; the opposite amount is derived
  // from it.
  if (list.getPriceMode() == 0)
    item->setNettoJedn(unitPrice);
  else
    item->setBruttoJedn(unitPrice);
  item->setVat(QString::fromUtf8(vat));
  item->setRabatPr(discount);
  // The cast is unchecked, so a list passed here must really derive from ADocumentItems.
  static_cast<ADocumentItems&>(list).addItem(item);
  return item;
}

TEST(DocumentItems, AnEmptyListHasNoItemsTotalsOrDiscount) {
  ListPtr list(newDocumentItems());
  EXPECT_EQ(list->first(), nullptr);
  EXPECT_EQ(list->next(), nullptr);
  list->recalculate(false);
  list->sumVatRates(false);
  EXPECT_EQ(list->getNet(false), 0);
  EXPECT_EQ(list->getVat(false), 0);
  EXPECT_EQ(list->getGross(false), 0);
  EXPECT_FALSE(list->hasDiscount());
  EXPECT_EQ(list->current(), nullptr);
}

TEST(DocumentItems, RecalculationNumbersTheItemsAndTotalsComeByRate) {
  ListPtr list(newDocumentItems());
  add(*list, "Naprawa", 1, 30.00, "23");
  add(*list, "Kabel", 1, 10.00, "23");
  add(*list, "Książka", 1, 50.00, "8");
  int lp = 9;
  // Numbers 9, 8 and 7 are planted so that the recalculation has to overwrite them by list
  // position.
  for (IItem* item = list->first(); item; item = list->next()) item->setLp(lp--);
  list->recalculate(false);
  std::vector<int> numbers;
  for (IItem* item = list->first(); item; item = list->next()) numbers.push_back(item->getLp());
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));

  list->sumVatRates(false);
  // Both 23% items share one entry: net 40 gives VAT 9.20, and net 50 at 8% gives 4.00, together
  // 13.20.
  ASSERT_EQ(list->getVatRates().entries().size(), 2u);
  EXPECT_EQ(list->getVatRates().entries()[0].getRate(), QStringLiteral("23"));
  EXPECT_DOUBLE_EQ(list->getNet(false), 90.00);
  EXPECT_DOUBLE_EQ(list->getVat(false), 13.20);
  EXPECT_DOUBLE_EQ(list->getGross(false), 103.20);

  // In PLN every rate is converted and rounded before the sum.
  currency eur(QStringLiteral("EUR"), 1, 4.2, QString());
  // The currency can change after the summing, since conversion happens when a total is asked for:
  // 40 * 4.2 + 50 * 4.2 = 378, while the unconverted totals stay as they were.
  list->setCurrency(eur);
  EXPECT_DOUBLE_EQ(list->getNet(true), 378.00);
  EXPECT_DOUBLE_EQ(list->getGross(true), 433.44);
  EXPECT_DOUBLE_EQ(list->getGross(false), 103.20);
}

TEST(DocumentItems, ACurrencyQuotedForManyUnitsConvertsPerUnit) {
  // NBP quotes the forint per 100 units: 10 000 HUF at 1,1033 zł per 100 HUF are 110,33 zł.
  ListPtr list(newDocumentItems());
  add(*list, "Naprawa", 1, 10000.00, "23");
  list->sumVatRates(false);
  list->setCurrency(currency(QStringLiteral("HUF"), 100, 1.1033, QString()));
  EXPECT_DOUBLE_EQ(list->getNet(true), 110.33);
  // VAT is 2300 HUF, and 2300 / 100 * 1.1033 = 25.3759 rounds to 25.38.
  EXPECT_DOUBLE_EQ(list->getVat(true), 25.38);
  EXPECT_DOUBLE_EQ(list->getNet(false), 10000.00);
}

TEST(DocumentItems, ReleasedOnlySumsSkipItemsNotReleased) {
  ListPtr list(newDocumentItems());
  list->setPriceMode(1);
  // The flag is set after the item was added, which is early enough because sumVatRates reads it
  // while summing.
  add(*list, "A", 1, 12.30, "23")->setWydano(1);
  add(*list, "B", 1, 24.60, "23");
  list->sumVatRates(true);
  EXPECT_DOUBLE_EQ(list->getGross(false), 12.30);
  // Each summing replaces the earlier totals; adding to them would give 49.20 here.
  list->sumVatRates(false);
  EXPECT_DOUBLE_EQ(list->getGross(false), 36.90);
  EXPECT_DOUBLE_EQ(list->getVat(false), 6.90);
}

// The flag is 0 when nothing remains to be paid and 1 when something does. For an archived
// document the value set explicitly is returned instead, even with 10 still remaining.
TEST(DocumentItems, PaidFlagFollowsRemainingKindAndArchive) {
  ListPtr list(newDocumentItems());
  list->setRemaining(0);
  EXPECT_EQ(list->getZaplacona(), 0);
  list->setRemaining(10);
  EXPECT_EQ(list->getZaplacona(), 1);
  list->setFromArchive(true);
  list->setZaplacona(0);
  EXPECT_EQ(list->getZaplacona(), 0);
  // Kind 7 reports 0 although the remaining amount is still 10 and the archive mark is off again.
  list->getDocumentType().kind = 7;
  list->setFromArchive(false);
  EXPECT_EQ(list->getZaplacona(), 0);
}

TEST(DocumentItems, DiscountFlagNeedsAPositiveDiscountBelowAHundredAndNoSurcharge) {
  struct Case {
    std::vector<double> discounts;
    bool expected;
  };
  // One surcharge (-5) cancels the flag even beside a real discount, and exactly 100 is already
  // outside the range.
  for (const Case& c : {Case{{10, 0}, true}, Case{{10, -5}, false}, Case{{100}, false}, Case{{0, 0}, false}}) {
    ListPtr list(newDocumentItems());
    for (double d : c.discounts) {
      IItem* item = add(*list, "X", 1, 10, "23");
      item->setRabatPr(d);
    }
    EXPECT_EQ(list->hasDiscount(), c.expected) << c.discounts.size();
  }
}

TEST(DocumentItems, ReverseChargeAndIntraEuItemsGetRateZero) {
  ListPtr list(newDocumentItems());
  // The procedure has to be set before the item is added, as the rate is replaced during adding:
  // 23 goes in and 0 comes out.
  list->getDocumentType().vatProcedure = 7;
  EXPECT_EQ(add(*list, "X", 1, 10, "23")->getVat(), QStringLiteral("0"));

  ListPtr eu(newDocumentItems());
  eu->getDocumentType().kind = 8;
  eu->setDefaultVat(QStringLiteral("23"));
  // An empty item takes this path too, so the list's default rate of 23 does not get through.
  eu->addEmptyItem();
  EXPECT_EQ(eu->first()->getVat(), QStringLiteral("0"));
}

TEST(DocumentItems, AssignCopiesItemsWithTheDiscountButNotTheExemption) {
  ListPtr source(newDocumentItems());
  add(*source, "X", 2, 100, "23");
  // The list discount lowers the unit price from 100 to 90, so two pieces come to 180 net.
  source->setDiscount(10);
  source->setExemption(1, QStringLiteral("art. 43"));
  source->setRemaining(5);
  ListPtr copy(newDocumentItems());
  copy->assign(*source);
  ASSERT_EQ(copy->getCount(), 1);
  EXPECT_DOUBLE_EQ(copy->first()->getRabatPr(), 10);
  EXPECT_DOUBLE_EQ(copy->first()->getNettoJedn(), 90);
  // The copy has its totals straight after assign, with no call to sumVatRates.
  EXPECT_DOUBLE_EQ(copy->getNet(false), 180);
  EXPECT_EQ(copy->getExemptionType(), 0);
  EXPECT_EQ(copy->getZaplacona(), 1);
}

TEST(DocumentItems, DiscountAmountAndAmountBeforeDiscount) {
  ListPtr list(newDocumentItems());
  add(*list, "X", 2, 100, "23", 10);
  // The amounts before discount rest on this recalculation: 2 * 100 = 200, of which 10% is 20.
  list->recalculate(true);
  EXPECT_DOUBLE_EQ(list->getDiscountAmount(), 20.00);
  EXPECT_DOUBLE_EQ(list->getAmountBeforeDiscount(), 200.00);
}

TEST(DocumentItems, SetDiscountTestsTheNewValue) {
  ListPtr list(newDocumentItems());
  add(*list, "X", 1, 100, "23");
  // A value out of range leaves both the stored discount and the item prices untouched.
  list->setDiscount(150);
  EXPECT_EQ(list->getDiscount(), 0);
  EXPECT_DOUBLE_EQ(list->first()->getNettoJedn(), 100);
  // A refused value does not lock the list: a later valid discount is still taken.
  list->setDiscount(10);
  EXPECT_EQ(list->getDiscount(), 10);
  EXPECT_DOUBLE_EQ(list->first()->getNettoJedn(), 90);
}

TEST(DocumentItems, ExemptRateIsReportedOnlyForKindsThatPrintTheBasis) {
  ListPtr list(newDocumentItems());
  add(*list, "X", 1, 100, "zw.");
  list->setExemption(2, QStringLiteral("art. 113"));
  EXPECT_TRUE(list->hasExemptRate());
  EXPECT_EQ(list->getExemptionBasis(), QStringLiteral("art. 113"));
  // The kind only switches the report off; the exemption text stays in the list, so changing the
  // kind loses nothing.
  list->getDocumentType().kind = 12;
  EXPECT_FALSE(list->hasExemptRate());
  EXPECT_EQ(list->getExemptionBasis(), QStringLiteral("art. 113"));
}

// Adding an item does not make it current; only first() does. Stepping past the end returns null
// but leaves current() on the last item, so a loop has to test what next() returns and not
// current().
TEST(DocumentItems, AppendEndsTheIteration) {
  ListPtr list(newDocumentItems());
  add(*list, "A", 1, 1, "23");
  EXPECT_EQ(list->current(), nullptr);
  IItem* first = list->first();
  EXPECT_EQ(list->current(), first);
  EXPECT_EQ(list->next(), nullptr);
  EXPECT_EQ(list->current(), first);
}

}  // namespace
