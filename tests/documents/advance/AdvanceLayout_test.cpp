// The columns of the advance invoice printout by VAT procedure and the extra-columns flag.

#include "documents/advance/AdvanceLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(AdvanceLayoutTest, EveryProcedureWithAndWithoutTheExtraColumns) {
  // rate, VAT amount, net price, net value, gross price, gross value, placed, split by
  // rate, gross summary; then the rate column's position.
  struct Case {
    int procedure;
    bool extra;
    AdvanceLayout layout;
    int vatLeft;
  };
  const Case cases[] = {
      {8, false, {true, false, false, false, true, true, true, true, true}, 300},
      {8, true, {true, false, true, true, true, true, true, true, true}, 460},
      {9, false, {true, false, false, false, true, true, true, true, true}, 300},
      {9, true, {true, false, true, true, true, true, true, true, true}, 460},
      {3, false, {false, false, false, false, true, true, false, false, false}, 500},
      {4, true, {false, false, false, false, true, true, false, false, false}, 500},
      {5, false, {false, false, false, false, true, true, false, false, false}, 500},
      {6, true, {false, false, false, false, true, true, false, false, false}, 500},
      {7, false, {false, false, true, true, false, false, false, false, false}, 500},
      {7, true, {false, false, true, true, false, false, false, false, false}, 500},
      {1, false, {true, true, true, true, false, true, false, false, false}, 500},
      {1, true, {true, true, true, true, false, true, false, false, false}, 500},
      {0, false, {true, true, true, true, false, true, false, true, false}, 500},
      {0, true, {true, true, true, true, true, true, false, true, false}, 500},
      {2, false, {true, true, true, true, false, true, false, true, false}, 500},
      {2, true, {true, true, true, true, true, true, false, true, false}, 500},
      // A code without an entry of its own is laid out as the standard procedure.
      {12, true, {true, true, true, true, true, true, false, true, false}, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "procedure " << c.procedure << (c.extra ? " with" : " without") << " extra");
    const AdvanceLayout layout = advanceLayout(c.procedure, c.extra);
    EXPECT_TRUE(layout == c.layout);
    EXPECT_EQ(layout.vatLeft(), c.vatLeft);
  }
}

}  // namespace
