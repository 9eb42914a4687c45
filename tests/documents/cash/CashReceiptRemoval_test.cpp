// Deleting cash receipts: each receipt with its invoice's cash paid in one unit of work,
// the sum never below zero, a paid mark set by the cash undone once it no longer covers.

#include "DocumentsFixture.h"

#include "documents/cash/CashReceiptRemoval.h"

namespace {

// Deletes receipts through deleteCashReceipts() and reads the effect on the invoice's cash sum,
// its paid mark, the receipt rows and the number counter. The rows are inserted by plain SQL,
// which leaves the sum and the counter as the test states them, even where they disagree with the
// receipts. Tests that loop over cases empty both tables before each one, as the invoice and
// receipt numbers are reused.
class CashReceiptRemovalTest : public DatedDocumentsFixture {
 protected:
  // The one amount fills both the gross and the remaining column. The mark in ZAPLACONA runs
  // opposite to what its name suggests: 0 is paid and 1 is unpaid.
  void invoice(const QString& number, double remaining, double cash, int paidMark) {
    exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, RODZAJ, DATA_WYST, POZOSTALO, "
                        "BRUTTO, WPLACONO_KP, ZAPLACONA, WALUTA) VALUES (?, 'SERWIS', 'ZGODA', 0, '2017-03-10', ?, ?, ?, ?, 'zł')"),
         {number, remaining, remaining, cash, paidMark});
  }
  // Adds the row only; the invoice's cash sum does not follow, so the caller gives invoice() a
  // matching or deliberately wrong one.
  void receipt(const QString& id, const QString& invoice, double amount) {
    exec(QStringLiteral("INSERT INTO KP (ID, FAKTURA, KWOTA, DATA) VALUES (?, ?, ?, '2017-03-12')"), {id, invoice, amount});
  }
  double cash(const char* number) {
    return value(QStringLiteral("SELECT WPLACONO_KP FROM LUMENO WHERE NR_LUMENO = ?"), {QString::fromLatin1(number)}).toDouble();
  }
  int paidMark(const char* number) {
    return value(QStringLiteral("SELECT ZAPLACONA FROM LUMENO WHERE NR_LUMENO = ?"), {QString::fromLatin1(number)}).toInt();
  }
  int kpCounter() { return value(QStringLiteral("SELECT NR_KP FROM NUMERACJE WHERE ID_NUMERACJI = 'MIES'")).toInt(); }
};

struct RemovalCase {
  const char* name;
  double remaining;
  double storedCash;  // what WPLACONO_KP held, possibly out of step with the receipts
  int paidMark;
  std::vector<double> receipts;
  std::vector<int> deleted;  // indexes into receipts
  double cashAfter;
  int paidMarkAfter;
};

// In each case the sum ends as what the receipts left add up to: 150 less 50 and 12.5 is 87.5. The
// third case tells this apart from plain subtraction, since a stored 100 less 30 would be 70, yet
// the 100 receipt remains and still covers the invoice. The mark returns to unpaid only where the
// stored cash had covered the remaining amount and no longer does, so the last case, with 10 of
// 100, keeps its mark.
TEST_F(CashReceiptRemovalTest, TheCashPaidFollowsTheRemainingReceipts) {
  const std::vector<RemovalCase> cases{
      {"two of three receipts: the sum is lowered by both", 300, 150, 1, {50, 12.5, 87.5}, {0, 1}, 87.5, 1},
      {"the cash had paid it: back to unpaid", 100, 100, 0, {60, 40}, {1}, 60, 1},
      {"still covered after the deletion: stays paid", 100, 100, 0, {100, 30}, {1}, 100, 0},
      {"a stored sum out of step never goes negative", 100, 20, 1, {50}, {0}, 0, 1},
      {"marked paid by hand, never covered: the mark stays", 100, 10, 0, {10}, {0}, 0, 0},
  };
  for (const RemovalCase& c : cases) {
    exec(QStringLiteral("DELETE FROM KP"));
    exec(QStringLiteral("DELETE FROM LUMENO"));
    invoice(QStringLiteral("F/1"), c.remaining, c.storedCash, c.paidMark);
    QStringList ids;
    for (size_t i = 0; i < c.receipts.size(); ++i) receipt(QStringLiteral("%1/03/2017/KP").arg(i + 1), QStringLiteral("F/1"), c.receipts[i]);
    // The cases hold indexes from 0 while receipt numbers start at 1, so index 0 is receipt
    // 1/03/2017/KP.
    for (int i : c.deleted) ids << QStringLiteral("%1/03/2017/KP").arg(i + 1);
    // The function returns the ids it deleted, so equality means that none was left out.
    EXPECT_EQ(deleteCashReceipts(ids), ids) << c.name;
    EXPECT_DOUBLE_EQ(cash("F/1"), c.cashAfter) << c.name;
    EXPECT_EQ(paidMark("F/1"), c.paidMarkAfter) << c.name;
    EXPECT_EQ(count(QStringLiteral("KP")), int(c.receipts.size() - c.deleted.size())) << c.name;
  }
  EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(u'|').toStdString();
}

// The last receipt numbers freed are issued again, one freed alone too; a number below one
// still carried frees nothing.
TEST_F(CashReceiptRemovalTest, TheKpCounterStepsBack) {
  struct Case {
    std::vector<int> deleted;
    int counterAfter;
  };
  // Receipts 1 to 3 exist and the next number is 4. Deleting 2 and 3 brings the counter to 2,
  // deleting 3 alone brings it to 3, and deleting 2 alone leaves it at 4 because 3 is still in
  // use.
  const Case cases[] = {{{2, 3}, 2}, {{3}, 3}, {{2}, 4}};
  for (const Case& c : cases) {
    exec(QStringLiteral("DELETE FROM KP"));
    exec(QStringLiteral("DELETE FROM LUMENO"));
    invoice(QStringLiteral("F/1"), 300, 0, 1);
    for (int i = 1; i <= 3; ++i) receipt(QStringLiteral("%1/03/2017/KP").arg(i), QStringLiteral("F/1"), 10);
    // Needed in each round: the inserts do not move the counter, and the round before may have
    // lowered it.
    exec(QStringLiteral("UPDATE NUMERACJE SET NR_KP = 4"));
    QStringList ids;
    for (int n : c.deleted) ids << QStringLiteral("%1/03/2017/KP").arg(n);
    EXPECT_EQ(deleteCashReceipts(ids), ids) << ids.join(u' ').toStdString();
    EXPECT_EQ(kpCounter(), c.counterAfter) << ids.join(u' ').toStdString();
  }
}

// A failure keeps that receipt and its invoice's sum; the receipts before it stay deleted.
TEST_F(CashReceiptRemovalTest, AFailedDeletionKeepsTheReceiptAndTheSum) {
  invoice(QStringLiteral("F/1"), 300, 30, 1);
  receipt(QStringLiteral("1/03/2017/KP"), QStringLiteral("F/1"), 10);
  receipt(QStringLiteral("2/03/2017/KP"), QStringLiteral("F/1"), 20);
  exec(QStringLiteral("CREATE EXCEPTION E_KEEP 'kept'"));
  // Refuses only an update that brings the sum to 0. Deleting the first receipt takes it from 30
  // to 20 and passes; deleting the second would take it to 0 and fails, so its row must survive
  // along with the 20.
  exec(QStringLiteral("CREATE TRIGGER T_KEEP FOR LUMENO BEFORE UPDATE AS BEGIN "
                      "IF (NEW.WPLACONO_KP = 0) THEN EXCEPTION E_KEEP; END"));
  bool failed = false;
  EXPECT_EQ(deleteCashReceipts({QStringLiteral("1/03/2017/KP"), QStringLiteral("2/03/2017/KP")}, &failed),
            QStringList{QStringLiteral("1/03/2017/KP")});
  EXPECT_TRUE(failed);
  EXPECT_EQ(shownTexts(), QStringList{message(40)});
  EXPECT_EQ(count(QStringLiteral("KP")), 1);
  EXPECT_DOUBLE_EQ(cash("F/1"), 20);
  // The trigger goes first because Firebird does not drop an exception that a trigger still uses.
  exec(QStringLiteral("DROP TRIGGER T_KEEP"));
  exec(QStringLiteral("DROP EXCEPTION E_KEEP"));
}

}  // namespace
