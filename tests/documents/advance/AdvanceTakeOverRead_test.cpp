// Reading a stored advance invoice for the take-over: its items in LP order with the unit
// gross recomputed, its header, and the paid sum of the whole chain before the new invoice.

#include "AdvanceFixture.h"

#include "documents/advance/AdvanceTakeOver.h"

namespace {

// Works through rows written straight into the tables, so the reader is checked on its own, apart
// from the code that saves invoices.
class AdvanceTakeOverReadTest : public AdvanceFixture {
 protected:
  // The gross is that of the whole row, and net and VAT are worked back from it at 23%: 123 gives
  // 100 net and 23 VAT. The quantity divides, so it must not be 0.
  void item(const QString& number, int lp, const QString& name, double quantity, double gross) {
    exec(QStringLiteral("INSERT INTO WYST_POZYCJE_ZAL (NR_F_ZAL, LP, NAZWA, ILOSC, VAT, JM, NETTO, NETTO_JEDN, "
                        "KWOTAVAT, BRUTTO, PKWIU, KLASA, RABATPR, OPIS) "
                        "VALUES (?, ?, ?, ?, '23', 'szt.', ?, ?, ?, ?, '', '', 0, '')"),
         {number, lp, name, quantity, roundTo(gross / 1.23, 2), roundTo(gross / 1.23 / quantity, 2),
          roundTo(gross - gross / 1.23, 2), gross});
  }
};

TEST_F(AdvanceTakeOverReadTest, TheThirdOfAChainComesWithItsItemsInOrderAndTheChainsPayments) {
  // Each row names the one before it, so the full paid sum is reached only by walking from FZ 3
  // over FZ 2 to FZ 1.
  storeRow(QStringLiteral("FZ 1/2017"), QString(), 100, QDate(2017, 1, 10));
  storeRow(QStringLiteral("FZ 2/2017"), QStringLiteral("FZ 1/2017"), 250.50, QDate(2017, 2, 10));
  storeRow(QStringLiteral("FZ 3/2017"), QStringLiteral("FZ 2/2017"), 400, QDate(2017, 3, 10));
  exec(QStringLiteral("UPDATE LUMENO_ZAL SET POZOSTALO = 707.5, WALUTA = 'zł', ZAMOWIENIE = 'ZAM 7' "
                      "WHERE NR_F_ZAL = 'FZ 3/2017'"));
  // Stored out of order, as an edited invoice may leave them.
  item(QStringLiteral("FZ 3/2017"), 2, QStringLiteral("Torba na laptopa"), 1, 123);
  item(QStringLiteral("FZ 3/2017"), 1, QStringLiteral("Laptop serwisowy"), 3, 100);
  item(QStringLiteral("FZ 3/2017"), 3, QStringLiteral("Instrukcja obsługi"), 2, 105);
  // Belongs to the predecessor. If the items were gathered along the chain as the payments are,
  // four would come back instead of three.
  item(QStringLiteral("FZ 2/2017"), 1, QStringLiteral("Pozycja innej faktury"), 1, 10);

  const std::optional<AdvanceTakeOver> read = readAdvanceTakeOver(QStringLiteral("FZ 3/2017"), true);
  // An assertion that ends the test here, because the lines below dereference the optional.
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->number, QStringLiteral("FZ 3/2017"));
  EXPECT_EQ(read->sellerIdent, QStringLiteral("SERWIS"));
  EXPECT_EQ(read->purchaserIdent, QStringLiteral("ZGODA"));
  EXPECT_EQ(read->currency, QStringLiteral("zł"));
  EXPECT_EQ(read->header.order, QStringLiteral("ZAM 7"));
  EXPECT_DOUBLE_EQ(read->remaining, 707.5);
  EXPECT_DOUBLE_EQ(read->paidOnChain, 750.5);  // 100 + 250.50 + 400: the chosen one included

  ASSERT_EQ(read->items.size(), 3);
  EXPECT_EQ(read->items[0].lp, 1);
  EXPECT_EQ(read->items[0].name, QStringLiteral("Laptop serwisowy"));
  EXPECT_DOUBLE_EQ(read->items[0].grossUnit, 33.33);  // 100 / 3 (the rows hold no unit gross)
  EXPECT_EQ(read->items[1].lp, 2);
  EXPECT_DOUBLE_EQ(read->items[1].grossUnit, 123);
  EXPECT_EQ(read->items[2].lp, 3);
  // 105 for 2 pieces. The row stores only the total, so the unit gross is divided out again.
  EXPECT_DOUBLE_EQ(read->items[2].grossUnit, 52.5);
  EXPECT_TRUE(shownTexts().isEmpty());
}

TEST_F(AdvanceTakeOverReadTest, AnInvoiceNoLongerStoredGivesNothingAndSaysSoOnlyWhenAsked) {
  EXPECT_FALSE(readAdvanceTakeOver(QStringLiteral("FZ 9/2017"), false).has_value());
  EXPECT_TRUE(shownTexts().isEmpty());
  EXPECT_FALSE(readAdvanceTakeOver(QStringLiteral("FZ 9/2017"), true).has_value());
  // The list holds a single entry: the first call stayed silent and the second gave one message.
  EXPECT_EQ(shownTexts(), QStringList{message(58)});
}

}  // namespace
