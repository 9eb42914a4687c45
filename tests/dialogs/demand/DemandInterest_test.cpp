/*
 * Checks the arithmetic and the admission rules of a payment demand on plain values, with neither
 * a dialog nor a database. The interest table takes a number of days as given, the next test shows
 * how two dates become that number, and the last one changes a copy of an acceptable invoice to
 * see which refusal comes first.
 */
#include "documents/demand/DemandInvoices.h"

#include <gtest/gtest.h>

TEST(DemandInterest, YearlyRateOverTheDaysOfDelayRoundedHalfUp) {
  // The year counts 365 days: 100.00 at 10 % over 73 days is 100 × 0.10 × 73 / 365 = 2.00.
  const struct {
    double rate;
    int days;
    double amount;
    double interest;
  } cases[] = {
      {13, 45, 2500.00, 40.07},  // 40.0685 -> 40.07
      {13, 0, 2500.00, 0},       // the first day of delay counts no day
      {0, 45, 2500.00, 0},
      {10, 73, 100.00, 2.00},    // exactly 2.00
      {12, 31, 987.65, 10.07},   // 10.0659...
      {12.5, 30, 1000.00, 10.27},  // 10.2739...
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(demandInterest(c.rate, c.days, c.amount), c.interest) << c.rate << " " << c.days << " " << c.amount;
}

TEST(DemandInterest, DaysOfDelayNeverGoBelowZero) {
  const QDate firstDay(2017, 2, 1);
  // Both dates are not counted: 27 days are left in February after the 1st, plus 18 in March,
  // gives 45.
  EXPECT_EQ(delayDays(firstDay, QDate(2017, 3, 18)), 45);
  EXPECT_EQ(delayDays(firstDay, firstDay), 0);
  EXPECT_EQ(delayDays(firstDay, QDate(2017, 1, 20)), 0);
  // An invalid first day gives no delay instead of a meaningless day count.
  EXPECT_EQ(delayDays(QDate(), firstDay), 0);
}

TEST(DemandInvoices, TheSellerIsCheckedBeforeThePurchaserAndTheCurrency) {
  DemandInvoice first;
  first.number = QStringLiteral("1/2017");
  first.sellerIdent = QStringLiteral("SERWIS");
  first.purchaserIdent = QStringLiteral("ZGODA");
  first.currency = QStringLiteral("PLN");
  first.stillDue = 100;
  // Changes a fresh copy for each case, so a refusal comes from that case's change alone.
  auto with = [&](auto change) {
    DemandInvoice invoice = first;
    change(invoice);
    return checkDemandInvoice(first, invoice);
  };
  EXPECT_EQ(with([](DemandInvoice&) {}), DemandRefusal::None);
  // Seller, purchaser and currency all differ here; the seller's refusal has to win.
  EXPECT_EQ(with([](DemandInvoice& i) {
              i.sellerIdent = QStringLiteral("INNY");
              i.purchaserIdent = QStringLiteral("KTOS");
              i.currency = QStringLiteral("EUR");
            }),
            DemandRefusal::OtherSeller);
  EXPECT_EQ(with([](DemandInvoice& i) {
              i.purchaserIdent = QStringLiteral("KTOS");
              i.currency = QStringLiteral("EUR");
            }),
            DemandRefusal::OtherPurchaser);
  // The stored codes are compared as they are, so "zł" and "PLN" count as different here, although
  // demandCurrency() turns "PLN" into "zł".
  EXPECT_EQ(with([](DemandInvoice& i) { i.currency = QStringLiteral("zł"); }), DemandRefusal::OtherCurrency);
  EXPECT_EQ(with([](DemandInvoice& i) { i.paid = true; }), DemandRefusal::Paid);
  // Nothing left to pay is refused just like the paid flag.
  EXPECT_EQ(with([](DemandInvoice& i) { i.stillDue = 0; }), DemandRefusal::Paid);
  EXPECT_EQ(demandCurrency(QStringLiteral("PLN")), QStringLiteral("zł"));
  EXPECT_EQ(demandCurrency(QStringLiteral("EUR")), QStringLiteral("EUR"));
}
