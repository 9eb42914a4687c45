#include "documents/cash/CashSettlement.h"

#include <gtest/gtest.h>

TEST(CashSettlement, TheReceiptKeepsWhatWasDueAndHandsTheRestBack) {
  const struct {
    double due, paid, remaining, change, kept;
    bool settles;
  } cases[] = {
      {250.00, 250.00, 0, 0, 250.00, true},       // exactly what is due
      {250.00, 300.00, 0, 50.00, 250.00, true},   // 50 over: change, not kept
      {250.00, 100.00, 150.00, 0, 100.00, false},  // under: the rest stays due
      {0.30, 0.10, 0.20, 0, 0.10, false},          // no binary noise in what stays due
      {100.00, 0, 100.00, 0, 0, false},            // nothing paid
      {0, 80.00, 0, 0, 80.00, true},               // nothing due: the payment is kept whole
  };
  for (const auto& c : cases) {
    const CashSettlement s = settleCashPayment(c.due, c.paid);
    EXPECT_DOUBLE_EQ(s.remaining, c.remaining) << c.due << " " << c.paid;
    EXPECT_DOUBLE_EQ(s.change, c.change) << c.due << " " << c.paid;
    EXPECT_DOUBLE_EQ(s.receiptAmount, c.kept) << c.due << " " << c.paid;
    EXPECT_EQ(s.settles(), c.settles) << c.due << " " << c.paid;
  }
}
