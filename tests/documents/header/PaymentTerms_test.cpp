// The payment date a payment-term preset gives.
#include "documents/header/PaymentTerms.h"

#include <gtest/gtest.h>

namespace {

// Runs a table of payment terms through one function with issue, delivery and today on three
// different days, so each result shows which date it was counted from. A term gives a date, leaves
// the choice to the user, gives nothing, or is reported as a day count that cannot be read.
struct TermCase {
  const char* term;
  bool userPicks;
  QDate expected;  // invalid: the date stays as it was
  bool unreadable;
};

TEST(PaymentTermsTest, ATermGivesItsDateFromTheIssueDateTodayOrTheDeliveryDate) {
  const QDate issue(2017, 3, 10);
  const QDate delivery(2017, 3, 20);
  const QDate today(2017, 3, 15);
  // Days count from the issue date: 10 March plus 30 is 9 April. Spaces around and between digits
  // are ignored, so "1 2 0 dni" is 120 days.
  const TermCase cases[] = {
      {"30 dni", false, QDate(2017, 4, 9), false},
      {"  14  dni ", false, QDate(2017, 3, 24), false},
      {"7 DNI", false, QDate(2017, 3, 17), false},
      {"120 dni", false, QDate(2017, 7, 8), false},
      {"1 2 0 dni", false, QDate(2017, 7, 8), false},
      {"Dzisiaj", false, today, false},
      {"W dniu wystawienia", false, issue, false},
      {"Zgodnie z umową", false, issue, false},
      {"W dniu dostawy", false, delivery, false},
      {" w dniu dostawy ", false, delivery, false},
      {"Wybierz datę", true, QDate(), false},
      {"inne", true, QDate(), false},
      {"po odbiorze", false, QDate(), false},
      {"", false, QDate(), false},
      {"kilka dni", false, QDate(), true},
      {"dni", false, QDate(), true},
  };
  for (const TermCase& c : cases) {
    const PaymentDateFromTerm result = paymentDateFromTerm(QString::fromUtf8(c.term), issue, delivery, today);
    EXPECT_EQ(result.userPicks, c.userPicks) << c.term;
    // A missing date becomes an invalid QDate, which equals the invalid date in the table.
    EXPECT_EQ(result.date.value_or(QDate()), c.expected) << c.term;
    EXPECT_EQ(result.unreadableDays, c.unreadable) << c.term;
  }
}

}  // namespace
