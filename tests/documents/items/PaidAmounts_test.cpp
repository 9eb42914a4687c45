// The paid and remaining amounts of a document being issued, and the payment forms that
// mean it is paid.
#include "documents/items/PaidAmounts.h"

#include "records/classification/DocumentTypes.h"

#include <gtest/gtest.h>

namespace {

// The first four numbers go into settlePaid, the expected ones are compared with its result.
// expectedZaplacona is 0 where nothing remains to be paid and 1 while something does.
struct PaidCase {
  const char* name;
  double paid;
  double gross;
  double previousAdvances;
  // 0 for a plain document, 1 for a sales correction, 2 for the correction of an advance invoice;
  // only 2 exempts the paid amount from the cut.
  int correction;
  double expectedPaid;
  double expectedRemaining;
  int expectedZaplacona;
};

TEST(PaidAmountsTest, APaidAmountIsSettledAgainstWhatIsDue) {
  // What is due is the gross less the earlier advances: 123 - 23 = 100, so 200 paid is cut to 100.
  // With correction 2 nothing is cut and the remainder goes negative, 123 - 200 = -77, which still
  // counts as paid.
  const PaidCase cases[] = {
      {"more than the gross is cut to the gross", 200.0, 123.0, 0.0, 0, 123.0, 0.0, 0},
      {"a part leaves the rest unpaid", 100.0, 123.0, 0.0, 0, 100.0, 23.0, 1},
      {"a negative amount counts as nothing paid", -5.0, 123.0, 0.0, 0, 0.0, 123.0, 1},
      {"nothing paid", 0.0, 123.0, 0.0, 0, 0.0, 123.0, 1},
      {"earlier advances lower what is due", 200.0, 123.0, 23.0, 0, 100.0, 0.0, 0},
      {"the correction of an advance invoice keeps its amount", 200.0, 123.0, 0.0, 2, 200.0, -77.0, 0},
      {"a sales correction is cut like an invoice", 200.0, 123.0, 0.0, 1, 123.0, 0.0, 0},
      {"a remainder below half a unit of 0.0001 counts as paid", 123.0 - 0.00004, 123.0, 0.0, 0, 123.0 - 0.00004, 0.0, 0},
      {"a remainder of 0.0001 leaves the document unpaid", 123.0 - 0.0001, 123.0, 0.0, 0, 123.0 - 0.0001, 0.0001, 1},
  };
  for (const PaidCase& c : cases) {
    const PaidSettlement settled = settlePaid(c.paid, c.gross, c.previousAdvances, c.correction);
    EXPECT_DOUBLE_EQ(settled.paid, c.expectedPaid) << c.name;
    // Subtraction leaves floating noise in a remainder such as 0.0001, hence a tolerance, yet one
    // small enough to show that a remainder of 0.00004 is returned as 0.
    EXPECT_NEAR(settled.remaining, c.expectedRemaining, 1e-12) << c.name;
    EXPECT_EQ(settled.zaplacona, c.expectedZaplacona) << c.name;
  }
}

TEST(PaidAmountsTest, ThePaidFormsAreComparedExactly) {
  for (const char* form : {"zapłacono gotówką", "zapłacono przelewem", "kartą płatniczą", "kartą kredytową", "bacs", "PayPal"})
    EXPECT_TRUE(isPaidPaymentForm(QString::fromUtf8(form))) << form;
  // Near misses: another case, a leading space or a doubled letter is enough to be refused.
  for (const char* form : {"gotówką", "przelewem", "Zapłacono gotówką", "paypal", "paypall", "PayU", " bacs", ""})
    EXPECT_FALSE(isPaidPaymentForm(QString::fromUtf8(form))) << form;
}

struct FormCase {
  const char* form;
  int kind;
  int stage;
  double expected;
};

// An invoice of 123.00 gross with 40.00 paid so far.
TEST(PaidAmountsTest, APaymentFormSetsThePaidAmountButNotOnAnAdvanceInvoiceAndNeverOnItsFinalStage) {
  // For kind 0 the form decides alone: the whole 123 or 0, and the 40 paid before is dropped. For
  // kind 6, stages 0 and 1 give 0 even with a paid form, and stage 2 keeps the 40 whatever the
  // form.
  const FormCase cases[] = {
      {"kartą płatniczą", 0, 0, 123.0},
      {"przelewem", 0, 0, 0.0},
      {"Zapłacono gotówką", 0, 0, 0.0},
      {"zapłacono przelewem", 6, 0, 0.0},
      {"kartą płatniczą", 6, 1, 0.0},
      {"kartą płatniczą", 6, 2, 40.0},
      {"przelewem", 6, 2, 40.0},
  };
  for (const FormCase& c : cases) {
    DocumentTypes types;
    types.kind = c.kind;
    types.advanceStage = c.stage;
    EXPECT_DOUBLE_EQ(paidOnPaymentForm(QString::fromUtf8(c.form), types, 123.0, 40.0), c.expected)
        << c.form << " kind " << c.kind << " stage " << c.stage;
  }
}

}  // namespace
