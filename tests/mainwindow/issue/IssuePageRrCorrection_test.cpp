// An RR correction made of a purchase or RR document reopened into the issue tab by the
// loader the archive uses: the items before, the corrected number, the kind with its fund
// tick, a new "/RR/KOR" number and the dates.
#include "IssueTabFixture.h"

namespace {

// The invoicing edition, which issues VAT RR invoices.
class IssuePageRrCorrectionTest : public IssueTabFixture {
 protected:
  int edition() const override { return 0; }
  void SetUp() override {
    IssueTabFixture::SetUp();
    startWindow();
    nowy();
  }
  // An RR purchase of that kind with two items, issued on 1 March 2017, reopened into the
  // tab as "Popraw dokument" reopens it.
  void reopenedPurchase(int kind) {
    const QString number = QStringLiteral("RR/%1/2017").arg(kind);
    exec(QStringLiteral("INSERT INTO ZAKUPOWE (NR_LUMENO, RODZAJ, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST, DATA_PL) "
                        "VALUES (?, ?, 'SERWIS', 'ZGODA', '2017-03-01', '2017-03-01')"),
         {number, kind});
    for (int lp : {1, 2})
      exec(QStringLiteral("INSERT INTO POZYCJE_ZAK (NR_LUMENO, LP, NAZWA, ILOSC, VAT, JM, NETTO, NETTO_JEDN, KWOTAVAT, "
                          "BRUTTO) VALUES (?, ?, ?, 1, '0', 'kg', 100, 100, 0, 100)"),
           {number, lp, QStringLiteral("Pszenica %1").arg(lp)});
    ASSERT_TRUE(tab->reopenStoredDocument(3, number, true));
    ASSERT_EQ(picker("dtWystawDataWystawienia")->date(), QDate(2017, 3, 1));
    shown.clear();
  }
};

TEST_F(IssuePageRrCorrectionTest, TheReopenedPurchaseBecomesItsNewRrCorrection) {
  for (int kind : {32, 33}) {
    SCOPED_TRACE(kind);
    reopenedPurchase(kind);
    const QString corrected = QStringLiteral("RR/%1/2017").arg(kind);
    tab->turnIntoRrCorrection(corrected, kind);

    EXPECT_EQ(model().correctedItems->getCount(), 2);
    EXPECT_EQ(edit("edtWystawStaryNumer")->text(), corrected);
    EXPECT_EQ(items().getCount(), 2) << "the correction starts from the corrected items";
    EXPECT_EQ(types().correction, 3);
    EXPECT_EQ(box("comboRodzaj")->currentText(), QStringLiteral("faktura RR"));
    EXPECT_EQ(button("checkRR")->isChecked(), kind == 33) << "only the fund's RR purchase ticks \"fundusz\"";
    EXPECT_EQ(types().kind, kind);
    EXPECT_FALSE(items().isFromArchive());
    EXPECT_EQ(picker("dtWystawDataWystawienia")->date(), QDate(2017, 3, 15));
    EXPECT_TRUE(edit("edtWystawNumerDokumentu")->text().endsWith(QStringLiteral("/RR/KOR")))
        << edit("edtWystawNumerDokumentu")->text().toStdString();
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
    nowy();
  }
}

TEST_F(IssuePageRrCorrectionTest, ALockedIssueDateStays) {
  reopenedPurchase(32);
  tab->setIssueDateLock(true);
  tab->turnIntoRrCorrection(QStringLiteral("RR/32/2017"), 32);
  EXPECT_EQ(picker("dtWystawDataWystawienia")->date(), QDate(2017, 3, 1));
  EXPECT_EQ(types().correction, 3);
}

}  // namespace
