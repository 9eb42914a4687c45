// Deleting stored RR corrections: each correction goes with its items in one unit of work,
// and the "/RR/KOR" counter steps back past the numbers no longer used.

#include "CorrectionsFixture.h"

#include "documents/corrections/RrCorrectionRemoval.h"

namespace {

// Each test writes corrections straight into the two tables by SQL, removes them with
// deleteRrCorrection and counts what is left in both tables with the two counting helpers.
// Deleting a correction and moving the counter back are separate calls:
// rollBackRrCorrectionNumbers runs once, after the last delete. The purchase stored in SetUp is
// the document that every correction here names, and it has to outlive them.
class RrCorrectionRemovalTest : public CorrectionsFixture {
 protected:
  void SetUp() override {
    CorrectionsFixture::SetUp();
    storeInvoice(QStringLiteral("RR/1/03/2017"), QStringLiteral("ZAKUPOWE"));
  }

  // A correction of the purchase RR/1/03/2017 issued in March 2017 with two items.
  void storeCorrection(const QString& number) {
    exec(QStringLiteral("INSERT INTO LUMENO_KORYG_RR (NR_F_KORYG, NR_LUMENO, DATA_WYST, ID_SPRZEDAWCY, ID_KONTRAHENTA) "
                        "VALUES (?, 'RR/1/03/2017', '2017-03-10', 'SERWIS', 'ZGODA')"),
         {number});
    for (int lp : {1, 2})
      exec(QStringLiteral("INSERT INTO WYST_POZYCJE_KORYG_RR (NR_F_KORYG, LP, NAZWA, ILOSC) VALUES (?, ?, 'Zboże', 1)"),
           {number, lp});
  }
  static QString rrNumber(int n) { return QStringLiteral("%1/03/2017/RR/KOR").arg(n); }
  int corrections(const QString& number) { return count(QStringLiteral("LUMENO_KORYG_RR WHERE NR_F_KORYG = ?"), {number}); }
  int items(const QString& number) { return count(QStringLiteral("WYST_POZYCJE_KORYG_RR WHERE NR_F_KORYG = ?"), {number}); }
  void setRrCounter(int next) { exec(QStringLiteral("UPDATE NUMERACJE SET NR_KORYGUJACE_RR = ?"), {next}); }
};

TEST_F(RrCorrectionRemovalTest, ThreeCorrectionsGoWithTheirItemsAndTheirNumbersComeBack) {
  for (int n = 1; n <= 5; ++n) storeCorrection(rrNumber(n));
  // Numbers 1 to 5 are taken, so the next one is 6. Deleting 5, 4 and 2 leaves 1 and 3; the
  // counter stops above the highest number kept, and the gap at 2 is not filled.
  setRrCounter(6);
  const int otherCounter = correctionCounter();
  for (int n : {5, 4, 2}) deleteRrCorrection(rrNumber(n));
  rollBackRrCorrectionNumbers();

  for (int n : {2, 4, 5}) {
    EXPECT_EQ(corrections(rrNumber(n)), 0) << n;
    EXPECT_EQ(items(rrNumber(n)), 0) << n;
  }
  for (int n : {1, 3}) {
    EXPECT_EQ(corrections(rrNumber(n)), 1) << n;
    EXPECT_EQ(items(rrNumber(n)), 2) << n;
  }
  // 3 is still used: the next number is 4 again; no other table or counter moved.
  EXPECT_EQ(correctionCounter("NR_KORYGUJACE_RR"), 4);
  EXPECT_EQ(correctionCounter(), otherCounter);
  EXPECT_EQ(count(QStringLiteral("ZAKUPOWE WHERE NR_LUMENO = 'RR/1/03/2017'")), 1);
}

TEST_F(RrCorrectionRemovalTest, AFailedItemDeleteKeepsTheWholeCorrection) {
  storeCorrection(rrNumber(1));
  storeCorrection(rrNumber(2));
  exec(QStringLiteral("CREATE EXCEPTION E_ITEMS_KEPT 'items kept'"));
  // The trigger refuses the item rows of number 2 alone, so the delete of number 1 shows that the
  // same call works when nothing stops it.
  exec(QStringLiteral("CREATE TRIGGER T_ITEMS_KEPT FOR WYST_POZYCJE_KORYG_RR BEFORE DELETE AS BEGIN "
                      "IF (OLD.NR_F_KORYG = '2/03/2017/RR/KOR') THEN EXCEPTION E_ITEMS_KEPT; END"));

  deleteRrCorrection(rrNumber(1));
  EXPECT_THROW(deleteRrCorrection(rrNumber(2)), std::runtime_error);

  EXPECT_EQ(corrections(rrNumber(1)), 0);
  EXPECT_EQ(items(rrNumber(1)), 0);
  // Header and items are both checked, so a half-done delete is noticed whichever table is emptied
  // first.
  EXPECT_EQ(corrections(rrNumber(2)), 1);
  EXPECT_EQ(items(rrNumber(2)), 2);
}

TEST_F(RrCorrectionRemovalTest, ANumberNotStoredDeletesNothing) {
  storeCorrection(rrNumber(1));
  EXPECT_NO_THROW(deleteRrCorrection(rrNumber(7)));
  EXPECT_EQ(corrections(rrNumber(1)), 1);
  EXPECT_EQ(items(rrNumber(1)), 2);
}

}  // namespace
