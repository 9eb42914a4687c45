// Saving and reading advance invoices: the chain columns, the final flag, the stock and
// the counter, and what a refused or failed save leaves.

#include "AdvanceFixture.h"

namespace {

class FakturaZalTest : public AdvanceFixture {
 protected:
  int rows(const QString& number) { return count(QStringLiteral("WYST_POZYCJE_ZAL WHERE NR_F_ZAL = ?"), {number}); }
};

TEST_F(FakturaZalTest, AChainOfThreeIsStoredWithItsLinksAndOnlyTheLastIsFinal) {
  auto a = advance(QStringLiteral("FZ 1/03/2017"), QString(), 0, 300, order);
  auto b = advance(QStringLiteral("FZ 2/03/2017"), QStringLiteral("FZ 1/03/2017"), 1, 500, order, 300);
  // The last argument is what was paid earlier, 300 + 500 = 800. With 658 paid now nothing of the
  // 1458 remains, which makes this invoice the final one.
  auto c = advance(QStringLiteral("FZ 3/03/2017"), QStringLiteral("FZ 2/03/2017"), 2, 658, order, 800);
  // Saved in chain order, because a save is refused while its predecessor is not stored.
  for (auto* doc : {a.get(), b.get(), c.get()}) ASSERT_TRUE(doc->save(true)) << doc->getNumber().toStdString();
  EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(u'|').toStdString();

  struct Expected {
    const char* number;
    const char* predecessor;
    int final;
    double paid;
    double remaining;
  };
  for (const Expected& e : {Expected{"FZ 1/03/2017", "", 0, 300, 1158}, Expected{"FZ 2/03/2017", "FZ 1/03/2017", 0, 500, 658},
                            Expected{"FZ 3/03/2017", "FZ 2/03/2017", 1, 658, 0}}) {
    SCOPED_TRACE(e.number);
    const QString number = QString::fromUtf8(e.number);
    EXPECT_EQ(column(number, "NR_POD").toString(), QString::fromUtf8(e.predecessor));
    EXPECT_EQ(column(number, "KONCOWA").toInt(), e.final);
    EXPECT_EQ(column(number, "RODZAJ").toInt(), 6);
    // Every link carries the gross of the whole order; only the paid and remaining amounts differ:
    // 1458 - 300 = 1158, then 1158 - 500 = 658, then 0.
    EXPECT_DOUBLE_EQ(column(number, "BRUTTO").toDouble(), 1458);
    EXPECT_DOUBLE_EQ(column(number, "WPLACONO").toDouble(), e.paid);
    EXPECT_DOUBLE_EQ(column(number, "POZOSTALO").toDouble(), e.remaining);
    EXPECT_EQ(column(number, "WALUTA").toString(), QStringLiteral("zł"));
    EXPECT_EQ(column(number, "ID_KONTRAHENTA").toString(), QStringLiteral("ZGODA"));
    EXPECT_EQ(column(number, "IN_NAB").toString(), QStringLiteral("Anna Nowak"));
    EXPECT_EQ(rows(number), 3);
  }
  // Three new documents: the counter moved three times, and the chain sums.
  EXPECT_EQ(advanceCounter(), 4);
  // The invoice asked about is left out, 300 + 500, unlike the take-over's chain sum, which
  // includes the chosen one.
  EXPECT_DOUBLE_EQ(fakturaZal::sumEarlierPayments(QStringLiteral("FZ 3/03/2017")), 800);
  // The final invoice is not listed. FZ 1 still is, although FZ 2 already continues it, and the
  // later number comes first.
  EXPECT_EQ(fakturaZal::openAdvances(false, {}, {}), (QStringList{"FZ 2/03/2017", "FZ 1/03/2017"}));
  // Counted over another connection, so the rows must be committed and not just visible to the
  // connection that saved them.
  EXPECT_EQ(otherConnectionValue(QStringLiteral("SELECT COUNT(*) FROM LUMENO_ZAL")).toInt(), 3);
}

TEST_F(FakturaZalTest, APredecessorEqualToTheOwnNumberIsStoredAsTheFirstOfAChain) {
  auto doc = advance(QStringLiteral("FZ 1/03/2017"), QStringLiteral("FZ 1/03/2017"), 0, 100, order);
  ASSERT_TRUE(doc->save(true));
  // The own number is not stored yet at this point, still it is not refused as an unknown
  // predecessor: the link is emptied instead.
  EXPECT_EQ(column(QStringLiteral("FZ 1/03/2017"), "NR_POD").toString(), QString());
}

TEST_F(FakturaZalTest, BadInputIsRefusedWithAMessageAndNothingMoves) {
  ware("LAPTOP", "Laptop serwisowy", 5, 0);
  // With warehouse mode on, a save that got as far as the stock would show as a change from 5.
  Ware::setWarehouseMode(true);
  const auto withWare = [](IDocumentItems& items) {
    add(items, QStringLiteral("Laptop serwisowy"), 2, 1000, "23", QStringLiteral("LAPTOP"));
  };
  struct Case {
    const char* name;
    // Built only when its turn comes in the loop, so the row that one case stores does not exist
    // for the cases before it.
    std::function<std::unique_ptr<fakturaZal>()> make;
    QString message;
  };
  const QString tooLong(1001, u'x');
  // A number that is too long gives 128 with the field named, while a predecessor that is too long
  // gives 58, like one that is not stored.
  const Case cases[] = {
      {"unknown predecessor", [&] { return advance(QStringLiteral("FZ 2/03/2017"), QStringLiteral("FZ 9/2016"), 1, 1, withWare); },
       message(58)},
      {"predecessor in another case",
       [&] {
         // This row stays for the cases after it, which is why the header count in the loop leaves
         // its number out. The predecessor below differs from it only in case and must not match.
         storeRow(QStringLiteral("FZ 1/03/2017"), QString(), 1, QDate(2017, 3, 1));
         return advance(QStringLiteral("FZ 2/03/2017"), QStringLiteral("fz 1/03/2017"), 1, 1, withWare);
       },
       message(58)},
      {"empty number", [&] { return advance(QString(), QString(), 0, 1, withWare); }, message(93)},
      {"name longer than its column",
       [&] {
         // The first item is valid and only the second is too long, so a refusal must also keep
         // the good item from being written or taken out of the stock.
         return advance(QStringLiteral("FZ 3/03/2017"), QString(), 0, 1, [&](IDocumentItems& items) {
           withWare(items);
           add(items, tooLong, 1, 1, "23");
         });
       },
       message(128)},
      {"number longer than its column", [&] { return advance(QString(26, u'9'), QString(), 0, 1, withWare); },
       message(128) + QStringLiteral("\nNumer dokumentu: tekst dłuższy niż 25 znaków.")},
      {"predecessor longer than its column",
       [&] { return advance(QStringLiteral("FZ 4/03/2017"), QString(31, u'9'), 0, 1, withWare); }, message(58)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shown.clear();
    auto doc = c.make();
    EXPECT_FALSE(doc->save(false));
    EXPECT_EQ(shownTexts(), QStringList{c.message});
    EXPECT_EQ(count(QStringLiteral("WYST_POZYCJE_ZAL")), 0);
    EXPECT_EQ(count(QStringLiteral("LUMENO_ZAL WHERE NR_F_ZAL <> 'FZ 1/03/2017'")), 0);
    EXPECT_EQ(stock("LAPTOP"), 5);
    EXPECT_EQ(advanceCounter(), 1);
  }
}

TEST_F(FakturaZalTest, ANewAdvanceTakesItsItemsOutOfTheStockAndAReplacedOneLeavesStockAndCounter) {
  ware("LAPTOP", "Laptop serwisowy", 5, 0);
  Ware::setWarehouseMode(true);
  const auto twoLaptops = [](IDocumentItems& items) {
    add(items, QStringLiteral("Laptop serwisowy"), 2, 1000, "23", QStringLiteral("LAPTOP"));
  };
  auto doc = advance(QStringLiteral("FZ 1/03/2017"), QString(), 0, 500, twoLaptops);
  // A new number takes the two laptops out, 5 - 2 = 3, and moves the counter from 1 to 2.
  ASSERT_TRUE(doc->save(true));
  EXPECT_EQ(stock("LAPTOP"), 3);
  EXPECT_EQ(advanceCounter(), 2);

  // Asked and refused: the stored document stays.
  answer = MessageBoxRequest::Answer::No;
  auto again = advance(QStringLiteral("FZ 1/03/2017"), QString(), 0, 900, twoLaptops);
  // With true, save asks before it replaces a stored number, and the answer No makes it return
  // false.
  EXPECT_FALSE(again->save(true));
  EXPECT_DOUBLE_EQ(column(QStringLiteral("FZ 1/03/2017"), "WPLACONO").toDouble(), 500);
  // Replaced without asking: the header and items change, the stock and counter do not.
  auto oneLaptop = advance(QStringLiteral("FZ 1/03/2017"), QString(), 0, 900, [](IDocumentItems& items) {
    add(items, QStringLiteral("Laptop serwisowy"), 1, 1000, "23", QStringLiteral("LAPTOP"));
  });
  // With false nothing is asked, so the No still set above has no effect.
  ASSERT_TRUE(oneLaptop->save(false));
  EXPECT_DOUBLE_EQ(column(QStringLiteral("FZ 1/03/2017"), "WPLACONO").toDouble(), 900);
  // One row, not three: the old items are removed before the new one is written.
  EXPECT_EQ(rows(QStringLiteral("FZ 1/03/2017")), 1);
  // The replacement holds one laptop instead of two, yet the difference is not booked back: the
  // stock moves only when a number is saved for the first time.
  EXPECT_EQ(stock("LAPTOP"), 3);
  EXPECT_EQ(advanceCounter(), 2);
}

TEST_F(FakturaZalTest, AStoredAdvanceIsReadBackWithItsItemsInOrder) {
  auto doc = advance(QStringLiteral("FZ 1/03/2017"), QString(), 0, 300, order);
  doc->getItems()->setCurrency(currency(QStringLiteral("EUR"), 1, 4.2135, QStringLiteral("2017-03-14")));
  doc->getItems()->setExemption(1, QStringLiteral("art. 113 ust. 1"));
  ASSERT_TRUE(doc->save(true));
  // Stored out of order: the items come back by LP.
  exec(QStringLiteral("UPDATE WYST_POZYCJE_ZAL SET LP = 10 - LP"));

  // Made from the options alone, so the values checked below can only come from load.
  fakturaZal loaded(&options);
  ASSERT_TRUE(loaded.load(QStringLiteral("FZ 1/03/2017"), true));
  IDocumentItems& items = *loaded.getItems();
  EXPECT_EQ(loaded.getNumber(), QStringLiteral("FZ 1/03/2017"));
  ASSERT_EQ(items.getCount(), 3);
  QStringList names;
  for (IItem* i = items.first(); i; i = items.next()) names << i->getNazwa();
  // 10 - LP turns 1, 2, 3 into 9, 8, 7, so reading by LP gives the reverse of the order in which
  // the items were saved.
  EXPECT_EQ(names, (QStringList{"Instrukcja obsługi", "Torba na laptopa", "Laptop serwisowy"}));
  EXPECT_DOUBLE_EQ(items.getGross(false), 1458);
  EXPECT_DOUBLE_EQ(items.getPaid(), 300);
  EXPECT_DOUBLE_EQ(items.getRemaining(), 1158);
  EXPECT_EQ(items.getCurrency().getCode(false), QStringLiteral("EUR"));
  EXPECT_DOUBLE_EQ(items.getCurrency().getRate(), 4.2135);
  EXPECT_EQ(items.getCurrency().getDate(), QStringLiteral("2017-03-14"));
  EXPECT_EQ(items.getExemptionType(), 1);
  // The advance items amount to what was paid, 300, while the document's own items keep the full
  // 1458.
  EXPECT_DOUBLE_EQ(loaded.getAdvanceItems()->getGross(false), 300);

  // Not stored: false after message 58, the document as it was.
  shown.clear();
  // The row has to be found before the object is changed; clearing first would lose the number and
  // the three items checked below.
  EXPECT_FALSE(loaded.load(QStringLiteral("FZ 9/03/2017"), true));
  EXPECT_EQ(shownTexts(), QStringList{message(58)});
  EXPECT_EQ(loaded.getNumber(), QStringLiteral("FZ 1/03/2017"));
  EXPECT_EQ(loaded.getItems()->getCount(), 3);
}

}  // namespace
