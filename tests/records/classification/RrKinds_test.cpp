// The older and the current kinds of the VAT RR invoices.
#include "records/classification/DocumentTypes.h"
#include "records/classification/RrKinds.h"

#include <gtest/gtest.h>

namespace {

// Runs invoice kinds through applyCurrentRrKind, which may rewrite the kind in place, and checks
// both its answer and the kind left behind.
struct RrCase {
  int kind;
  QDate issue;
  bool olderStored;
  bool current;
  int expected;
};

TEST(RrKinds, TheCurrentKindsApplyAfterTheTurnOfTheRulesOrWithoutOlderInvoices) {
  const QDate turn(2017, 1, 1);
  // With older invoices stored, the day of the turn still keeps the older kind: 5 stays 5 on
  // 2017-01-01 and becomes 32 a day later.
  const RrCase cases[] = {
      {5, turn, false, true, 32},
      {9, turn, false, true, 33},
      {5, turn, true, false, 5},
      {9, turn.addDays(-30), true, false, 9},
      {5, turn.addDays(1), true, true, 32},
      {9, turn.addDays(1), true, true, 33},
      {32, turn, true, false, 32},
      {33, turn.addDays(1), true, true, 33},
      {0, turn.addDays(1), false, false, 0},
      {11, turn.addDays(1), false, false, 11},
  };
  for (const RrCase& c : cases) {
    DocumentTypes types;
    types.kind = c.kind;
    // True also for a 33 that needs no rewriting.
    EXPECT_EQ(applyCurrentRrKind(types, c.issue, c.olderStored), c.current)
        << c.kind << " " << c.issue.toString(Qt::ISODate).toStdString() << " " << c.olderStored;
    EXPECT_EQ(types.kind, c.expected) << c.kind << " " << c.issue.toString(Qt::ISODate).toStdString();
  }
}

}  // namespace
