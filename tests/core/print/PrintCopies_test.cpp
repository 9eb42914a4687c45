// The number of copies typed into a print-copies box.
#include "core/print/PrintCopies.h"

#include <gtest/gtest.h>

namespace {

struct CopiesCase {
  const char* typed;
  int copies;
  bool unreadable;
};

TEST(PrintCopies, ATypedNumberIsOneToNinetyNineCopiesAndAnUnreadableOneIsOne) {
  // A leading number is enough, so "3 szt" gives 3. Results are held between 1 and 99, and only
  // decimals such as "2,5" set the flag.
  const CopiesCase cases[] = {
      {"12", 12, false}, {"3", 3, false},  {" 2 ", 2, false},  {"3 szt", 3, false}, {"0", 1, false},
      {"-3", 1, false},  {"abc", 1, false}, {"", 1, false},    {"2,5", 1, true},     {"2.5", 1, true},
      {"99", 99, false}, {"100", 99, false}, {"100000", 99, false},
  };
  for (const CopiesCase& c : cases) {
    // Starts as the opposite of the expected value, so a call that leaves the flag unset fails.
    bool unreadable = !c.unreadable;
    EXPECT_EQ(printCopiesFromText(QString::fromUtf8(c.typed), &unreadable), c.copies) << c.typed;
    EXPECT_EQ(unreadable, c.unreadable) << c.typed;
  }
}

}  // namespace
