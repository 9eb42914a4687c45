// An RR correction made of a purchase or RR document reopened into the issue tab: the items
// before, the corrected number, the kind with its fund tick, a new "/RR/KOR" number and the
// dates.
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
  // The tab as a reopened RR purchase of two items, issued on 1 March 2017, leaves it.
  void reopenedPurchase() {
    choose(box("comboRodzaj"), QStringLiteral("faktura RR"));
    addItems({100, 50});
    edit("edtWystawNumerDokumentu")->setText(QStringLiteral("RR/7/2017"));
    picker("dtWystawDataWystawienia")->setDate(QDate(2017, 3, 1));
    items().setFromArchive(true);
    shown.clear();
  }
};

TEST_F(IssuePageRrCorrectionTest, TheReopenedPurchaseBecomesItsNewRrCorrection) {
  for (int kind : {32, 33}) {
    SCOPED_TRACE(kind);
    reopenedPurchase();
    tab->turnIntoRrCorrection(QStringLiteral("RR/7/2017"), kind);

    EXPECT_EQ(model().correctedItems->getCount(), 2);
    EXPECT_EQ(edit("edtWystawStaryNumer")->text(), QStringLiteral("RR/7/2017"));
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
  reopenedPurchase();
  tab->setIssueDateLock(true);
  tab->turnIntoRrCorrection(QStringLiteral("RR/7/2017"), 32);
  EXPECT_EQ(picker("dtWystawDataWystawienia")->date(), QDate(2017, 3, 1));
  EXPECT_EQ(types().correction, 3);
}

}  // namespace
