// New documents the archive makes of stored ones on the issue tab: a correction of the
// reopened sales or advance invoice (kind, "fundusz", dates) and a VAT invoice of merged
// goods-release lines.
#include "IssueTabFixture.h"

#include "documents/archive/ItemMerge.h"
#include "platform/firebird/Dataset.h"
#include "records/classification/CodeTables.h"

namespace {

class IssuePageDerivedTest : public IssueTabFixture {
 protected:
  int edition() const override { return 0; }
  void SetUp() override {
    IssueTabFixture::SetUp();
    startWindow();
    nowy();
  }
  // A sales invoice of that kind issued on 10 March, paid by 24 March, sold on 9 March,
  // reopened as "Popraw dokument" reopens it.
  void reopenedInvoice(int kind, const QString& number = QStringLiteral("FV 1/2017")) {
    exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, RODZAJ, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST, DATA_PL, "
                        "DATA_SP, TERMIN_PL) VALUES (?, ?, 'SERWIS', 'ZGODA', '2017-03-10', '2017-03-24', "
                        "'2017-03-09', '14 dni')"),
         {number, kind});
    exec(QStringLiteral("INSERT INTO WYST_POZYCJE (NR_LUMENO, LP, NAZWA, ILOSC, VAT, JM, NETTO, NETTO_JEDN, KWOTAVAT, "
                        "BRUTTO) VALUES (?, 1, 'Paliwo', 1, '23', 'l', 10, 10, 2.3, 12.3)"),
         {number});
    ASSERT_TRUE(tab->reopenStoredDocument(0, number, true));
    shown.clear();
  }
  std::vector<QDate> dates() const {
    return {picker("dtWystawDataWystawienia")->date(), picker("dtpPaymentDate")->date(),
            picker("DateTimePicker3")->date()};
  }
};

// The invoice's correction keeps its kind, leaves "fundusz" unticked for a plain invoice, is
// issued and paid today and keeps its sale date; with the issue date locked every date stays.
TEST_F(IssuePageDerivedTest, TheReopenedInvoiceBecomesItsNewCorrection) {
  const QDate today(2017, 3, 15);
  struct Case {
    int kind;
    bool locked;
    bool fund;
    std::vector<QDate> dates;
  };
  const Case cases[] = {
      // the payment date follows the invoice's term of 14 days from the new issue date
      {0, false, false, {today, today.addDays(14), QDate(2017, 3, 9)}},
      {0, true, false, {QDate(2017, 3, 10), QDate(2017, 3, 24), QDate(2017, 3, 9)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    tab->setIssueDateLock(false);
    const QString number = QStringLiteral("FV %1/2017").arg(c.locked ? 2 : 1);
    reopenedInvoice(c.kind, number);
    tab->setIssueDateLock(c.locked);
    tab->turnIntoCorrection(number, 1, c.kind);
    EXPECT_EQ(model().correctedItems->getCount(), 1);
    EXPECT_EQ(items().getCount(), 1);
    EXPECT_EQ(edit("edtWystawStaryNumer")->text(), number);
    EXPECT_EQ(types().correction, 1);
    EXPECT_EQ(button("checkRR")->isChecked(), c.fund);
    EXPECT_FALSE(items().isFromArchive());
    EXPECT_EQ(dates(), c.dates);
    tab->setIssueDateLock(false);
    nowy();
  }
}

// The correction of an advance invoice takes the advance kind and today for its issue and
// sale dates (the payment date follows the term from there).
TEST_F(IssuePageDerivedTest, TheCorrectionOfAnAdvanceInvoiceTakesTodayForAllDates) {
  reopenedInvoice(0);
  tab->turnIntoCorrection(QStringLiteral("FZ 1/2017"), 2, 6);
  EXPECT_EQ(types().correction, 2);
  EXPECT_EQ(box("comboRodzaj")->currentText(), documentTypeName(6));
  const QDate today(2017, 3, 15);
  EXPECT_EQ(dates(), (std::vector<QDate>{today, today.addDays(14), today}));
}

// Merged lines are appended as they are and recalculated once; the purchaser applied, the
// stock skipped, and the document is a plain VAT invoice.
TEST_F(IssuePageDerivedTest, MergedLinesBecomeTheItemsOfANewVatInvoice) {
  button("checkProforma")->setChecked(true);
  MergeItem screw;
  screw.lp = 1;
  screw.name = QStringLiteral("Śruba");
  screw.quantity = 4;
  screw.vat = QStringLiteral("23");
  screw.unit = QStringLiteral("szt.");
  screw.netUnit = 10;
  screw.net = 20;  // a source line's amount: recalculated from quantity and unit price
  MergeItem nut = screw;
  nut.lp = 2;
  nut.name = QStringLiteral("Nakrętka");
  nut.quantity = 2;
  nut.netUnit = 1.5;
  tab->turnIntoInvoice(QString(), QStringLiteral("ZGODA"), true, {screw, nut});

  ASSERT_EQ(items().getCount(), 2);
  platform::Dataset& rows = *items().getDataSet();
  rows.first();
  EXPECT_EQ(rows.asString(QStringLiteral("NAZWA")), QStringLiteral("Śruba"));
  EXPECT_DOUBLE_EQ(rows.asDouble(QStringLiteral("ILOSC")), 4);
  EXPECT_DOUBLE_EQ(rows.asDouble(QStringLiteral("NETTO")), 40);
  EXPECT_DOUBLE_EQ(items().getNet(false), 43);
  EXPECT_TRUE(items().getSkipStock());
  EXPECT_FALSE(items().isFromArchive());
  EXPECT_EQ(box("cbbWystawNabywca")->currentText(), QStringLiteral("ZGODA"));
  EXPECT_FALSE(button("checkProforma")->isChecked());
  EXPECT_EQ(box("comboRodzaj")->currentText(), documentTypeName(0));
  EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
}

}  // namespace
