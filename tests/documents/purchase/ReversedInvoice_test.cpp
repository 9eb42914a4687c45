// The documents of the purchase table: finding a stored one, storing it as one unit of
// work (row, item rows, stock, counter) and reading it back.

#include "DocumentsFixture.h"

#include "documents/items/DocumentItems.h"
#include "documents/purchase/IReversedInvoice.h"
#include "documents/purchase/PurchaseInvoice.h"

namespace {

class ReversedInvoiceTest : public DocumentsFixture {
 protected:
  // A purchase-table document of the kind with the items the callback adds.
  std::unique_ptr<IReversedInvoice> document(const QString& number, int kind,
                                             const std::function<void(IDocumentItems&)>& fill,
                                             const QString& buyerIdent = QStringLiteral("ZGODA")) {
    auto items = held(newDocumentItems());
    items->getDocumentType().kind = kind;
    fill(*items);
    items->recalculate(true);
    items->sumVatRates(false);
    items->setPaid(0);
    items->setRemaining(items->getGross(false));
    auto v = held(seller());
    auto b = held(buyer(buyerIdent));
    auto h = held(header());
    return std::make_unique<PurchaseInvoice>(&options, number, items.get(), v.get(), b.get(), h.get());
  }
  static void twoItems(IDocumentItems& items) {
    add(items, QStringLiteral("Pszenica ozima"), 2.5, 820, "7");
    add(items, QStringLiteral("Jabłka Szampion"), 100, 1.25, "7");
  }
  int rows(const QString& number) { return count(QStringLiteral("POZYCJE_ZAK WHERE NR_LUMENO = ?"), {number}); }
  QVariant column(const char* name, const QString& number) {
    return value(QStringLiteral("SELECT %1 FROM ZAKUPOWE WHERE NR_LUMENO = ?").arg(QLatin1String(name)), {number});
  }
};

TEST_F(ReversedInvoiceTest, LocateFindsOnlyTheExactNumberAndWarnsOnlyWhenAsked) {
  ASSERT_TRUE(document(QStringLiteral("FZ/1/2017"), 11, twoItems)->save(false));
  struct Case {
    const char* number;
    bool warn;
    bool found;
    bool warned;
  };
  for (const Case& c : {Case{"FZ/1/2017", true, true, false}, Case{"fz/1/2017", false, false, false},
                        Case{"fz/1/2017", true, false, true}, Case{"FZ/1/201", true, false, true},
                        Case{"", true, false, false}, Case{"", false, false, false}}) {
    SCOPED_TRACE(std::string(c.number) + (c.warn ? " warn" : ""));
    shown.clear();
    EXPECT_EQ(IReversedInvoice::locate(QString::fromLatin1(c.number), c.warn), c.found);
    EXPECT_EQ(shownTexts(), c.warned ? QStringList{message(58)} : QStringList{});
  }
  ASSERT_TRUE(IReversedInvoice::locate(QStringLiteral("FZ/1/2017"), false));
  EXPECT_EQ(recordTable(DatasetKind::Zakupowe)->asString(QStringLiteral("NR_LUMENO")), QStringLiteral("FZ/1/2017"));
}

TEST_F(ReversedInvoiceTest, LocateInListSelectsTheRowAndWarnsAlsoForAnEmptyNumber) {
  ASSERT_TRUE(document(QStringLiteral("FZ/1/2017"), 11, twoItems)->save(false));
  ASSERT_TRUE(document(QStringLiteral("FZ/2/2017"), 11, twoItems)->save(false));
  // The archive grid's list, as the archive tab opens it.
  recordQuery(DatasetKind::Zakupowe)->open();
  EXPECT_TRUE(IReversedInvoice::locateInList(QStringLiteral("FZ/2/2017"), true));
  EXPECT_EQ(recordQuery(DatasetKind::Zakupowe)->asString(QStringLiteral("NR_LUMENO")), QStringLiteral("FZ/2/2017"));
  EXPECT_TRUE(shownTexts().isEmpty());
  EXPECT_FALSE(IReversedInvoice::locateInList(QStringLiteral("FZ/3/2017"), false));
  EXPECT_TRUE(shownTexts().isEmpty());
  EXPECT_FALSE(IReversedInvoice::locateInList(QString(), true));
  EXPECT_EQ(shownTexts(), QStringList{message(58)});
}

}  // namespace
