// The chain of advance invoices: finding one, the invoices that may be continued, the sum
// of earlier payments and the earlier advances a printout lists; chains that loop or miss
// a link end.

#include "AdvanceFixture.h"

#include "database/TFormDatabase.h"
#include "platform/firebird/Dataset.h"

#include <QListWidget>

namespace {

class AdvanceChainTest : public AdvanceFixture {
 protected:
  // A → B → C (C the newest), paid 100, 250.50 and 400.
  void chain() {
    storeRow(QStringLiteral("FZ 1/2017"), QString(), 100, QDate(2017, 1, 10));
    storeRow(QStringLiteral("FZ 2/2017"), QStringLiteral("FZ 1/2017"), 250.50, QDate(2017, 2, 10));
    storeRow(QStringLiteral("FZ 3/2017"), QStringLiteral("FZ 2/2017"), 400, QDate(2017, 3, 10));
  }
  // The rows the query of earlier advances holds, in its order.
  QStringList earlierRows() {
    QStringList numbers;
    platform::Dataset* query = module->dataset(QStringLiteral("dynamicZaliczka"));
    for (query->first(); !query->eof(); query->next()) numbers << query->asString(QStringLiteral("NR_F_ZAL"));
    return numbers;
  }
};

TEST_F(AdvanceChainTest, LocateFindsOnlyTheExactNumberAndWarnsOnlyWhenAsked) {
  storeRow(QStringLiteral("FZ 1/2017"), QString(), 100, QDate(2017, 3, 1));
  struct Case {
    const char* number;
    bool warn;
    bool found;
    bool message;
  };
  for (const Case& c : {Case{"FZ 1/2017", true, true, false}, Case{"fz 1/2017", true, false, true},
                        Case{"FZ 1/2017 ", false, false, false}, Case{"FZ 1", true, false, true},
                        Case{"FZ 9/2017", false, false, false}, Case{"", true, false, false}}) {
    SCOPED_TRACE(c.number);
    shown.clear();
    EXPECT_EQ(fakturaZal::locate(QString::fromUtf8(c.number), c.warn), c.found);
    EXPECT_EQ(shownTexts(), c.message ? QStringList{message(58)} : QStringList{});
    if (c.found)
      EXPECT_EQ(module->getTable(DatasetKind::Lumeno_zal)->asString(QStringLiteral("NR_F_ZAL")),
                QStringLiteral("FZ 1/2017"));
  }
  // In the archive list an empty number is not found either, but a warning says so.
  shown.clear();
  EXPECT_FALSE(fakturaZal::locateInList(QString(), true));
  EXPECT_FALSE(fakturaZal::locateInList(QStringLiteral("fz 1/2017"), false));
  EXPECT_EQ(shownTexts(), QStringList{message(58)});
}

TEST_F(AdvanceChainTest, EarlierPaymentsAreSummedBackToTheFirstInvoiceWithoutTheInvoiceItself) {
  chain();
  EXPECT_DOUBLE_EQ(fakturaZal::sumEarlierPayments(QStringLiteral("FZ 1/2017")), 0);
  EXPECT_DOUBLE_EQ(fakturaZal::sumEarlierPayments(QStringLiteral("FZ 2/2017")), 100);
  EXPECT_DOUBLE_EQ(fakturaZal::sumEarlierPayments(QStringLiteral("FZ 3/2017")), 350.50);
  EXPECT_TRUE(shownTexts().isEmpty());
  // An invoice that is not stored: nothing, and the user is told.
  EXPECT_DOUBLE_EQ(fakturaZal::sumEarlierPayments(QStringLiteral("FZ 9/2017")), 0);
  EXPECT_EQ(shownTexts(), QStringList{message(58)});

  EXPECT_TRUE(fakturaZal::hasContinuation(QStringLiteral("FZ 1/2017")));
  EXPECT_TRUE(fakturaZal::hasContinuation(QStringLiteral("FZ 2/2017")));
  EXPECT_FALSE(fakturaZal::hasContinuation(QStringLiteral("FZ 3/2017")));
  EXPECT_FALSE(fakturaZal::hasContinuation(QStringLiteral("fz 1/2017")));
}

TEST_F(AdvanceChainTest, AChainThatLoopsOrMissesALinkEndsWithWhatItSummed) {
  // X1 → X3 → X2 → X1: every invoice names another as its predecessor.
  storeRow(QStringLiteral("X1"), QStringLiteral("X2"), 10, QDate(2017, 3, 1));
  storeRow(QStringLiteral("X3"), QStringLiteral("X1"), 30, QDate(2017, 3, 3));
  storeRow(QStringLiteral("X2"), QStringLiteral("X3"), 20, QDate(2017, 3, 2));
  // M2 names M1, which is gone.
  storeRow(QStringLiteral("M2"), QStringLiteral("M1"), 5, QDate(2017, 3, 2));
  storeRow(QStringLiteral("M3"), QStringLiteral("M2"), 7, QDate(2017, 3, 3));
  // S names itself: the first of its chain.
  storeRow(QStringLiteral("S"), QStringLiteral("S"), 9, QDate(2017, 3, 3));

  EXPECT_DOUBLE_EQ(fakturaZal::sumEarlierPayments(QStringLiteral("X3")), 10 + 20);
  EXPECT_DOUBLE_EQ(fakturaZal::sumEarlierPayments(QStringLiteral("S")), 0);
  EXPECT_FALSE(fakturaZal::hasContinuation(QStringLiteral("S")));
  EXPECT_TRUE(shownTexts().isEmpty());
  EXPECT_DOUBLE_EQ(fakturaZal::sumEarlierPayments(QStringLiteral("M3")), 5);
  EXPECT_EQ(shownTexts(), QStringList{message(58)});

  // A document continuing the loop lists each earlier invoice once.
  auto next = advance(QStringLiteral("X4"), QStringLiteral("X3"), 0, 10, order);
  ASSERT_TRUE(next->collectEarlierAdvances());
  EXPECT_EQ(next->earlierAdvances(), (QStringList{"X3", "X1", "X2"}));
  EXPECT_EQ(earlierRows(), (QStringList{"X1", "X2", "X3"}));
  // A loop back through the document itself ends there without a complaint.
  auto inLoop = advance(QStringLiteral("X2"), QStringLiteral("X3"), 0, 10, order);
  ASSERT_TRUE(inLoop->collectEarlierAdvances());
  EXPECT_EQ(inLoop->earlierAdvances(), (QStringList{"X3", "X1"}));
  auto broken = advance(QStringLiteral("M4"), QStringLiteral("M3"), 0, 10, order);
  ASSERT_TRUE(broken->collectEarlierAdvances());
  EXPECT_EQ(broken->earlierAdvances(), (QStringList{"M3", "M2"}));
}

TEST_F(AdvanceChainTest, TheEarlierAdvancesOfAPrintoutAreListedOldestFirst) {
  chain();
  auto fourth = advance(QStringLiteral("FZ 4/2017"), QStringLiteral("FZ 3/2017"), 2, 10, order);
  ASSERT_TRUE(fourth->collectEarlierAdvances());
  EXPECT_EQ(fourth->earlierAdvances(), (QStringList{"FZ 3/2017", "FZ 2/2017", "FZ 1/2017"}));
  EXPECT_EQ(earlierRows(), (QStringList{"FZ 1/2017", "FZ 2/2017", "FZ 3/2017"}));

  // The first invoice of a chain lists none, unless an invoice is numbered "0".
  auto first = advance(QStringLiteral("FZ 5/2017"), QString(), 0, 10, order);
  ASSERT_TRUE(first->collectEarlierAdvances());
  EXPECT_TRUE(first->earlierAdvances().isEmpty());
  EXPECT_TRUE(earlierRows().isEmpty());
  storeRow(QStringLiteral("0"), QString(), 1, QDate(2017, 3, 1));
  ASSERT_TRUE(first->collectEarlierAdvances());
  EXPECT_EQ(earlierRows(), QStringList{"0"});
}

TEST_F(AdvanceChainTest, OpenAdvancesAreTheNotFinalOnesNewestMonthAndHighestNumberFirst) {
  storeRow(QStringLiteral("FZ 9/2017"), QString(), 1, QDate(2017, 3, 1));
  storeRow(QStringLiteral("FZ 10/2017"), QString(), 1, QDate(2017, 3, 31));
  storeRow(QStringLiteral("FZ 8/2017"), QString(), 1, QDate(2017, 2, 28));
  storeRow(QStringLiteral("FZ 11/2017"), QString(), 1, QDate(2017, 4, 1));
  storeRow(QStringLiteral("FZ 12/2016"), QString(), 1, QDate(2016, 12, 15));
  storeRow(QStringLiteral("FZK 7/2017"), QString(), 1, QDate(2017, 3, 15), 1);

  struct Case {
    const char* name;
    bool byDate;
    QDate from, to;
    QStringList numbers;
  };
  const QDate none;
  for (const Case& c :
       {Case{"all", false, none, none, {"FZ 11/2017", "FZ 10/2017", "FZ 9/2017", "FZ 8/2017", "FZ 12/2016"}},
        Case{"March, both ends", true, QDate(2017, 3, 1), QDate(2017, 3, 31), {"FZ 10/2017", "FZ 9/2017"}},
        Case{"one day", true, QDate(2017, 2, 28), QDate(2017, 2, 28), {"FZ 8/2017"}},
        Case{"nothing", true, QDate(2017, 5, 1), QDate(2017, 5, 31), {}}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fakturaZal::openAdvances(c.byDate, c.from, c.to), c.numbers);
  }

  QListWidget list;
  list.addItem(QStringLiteral("old line"));
  fakturaZal::fillOpenAdvances(&list, true, QDate(2017, 3, 1), QDate(2017, 4, 30));
  QStringList lines;
  for (int i = 0; i < list.count(); ++i) lines << list.item(i)->text();
  EXPECT_EQ(lines, (QStringList{"FZ 11/2017", "FZ 10/2017", "FZ 9/2017"}));
}

}  // namespace
