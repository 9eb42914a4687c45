/*
 * Checks reference counting by counting destructor runs: a new object starts with one reference,
 * and the release that takes away the last one deletes it.
 */
#include "core/memory/SmartClass.h"

#include <gtest/gtest.h>

namespace {

class Counted : public ISmartClass {
 public:
  explicit Counted(int& deletions) : deletions_(deletions) {}
  ~Counted() override { ++deletions_; }

 private:
  int& deletions_;
};

TEST(SmartClass, TheLastReleaseDeletes) {
  int deletions = 0;
  auto* fresh = new Counted(deletions);
  fresh->release();
  EXPECT_EQ(deletions, 1);

  // One reference from creation and two added make three, so two releases delete nothing and the
  // third deletes.
  auto* shared = new Counted(deletions);
  shared->addRef();
  shared->addRef();
  shared->release();
  shared->release();
  EXPECT_EQ(deletions, 1);
  shared->release();
  EXPECT_EQ(deletions, 2);
}

TEST(SmartClass, AnObjectHeldByTwoOwnersOutlivesTheFirst) {
  int deletions = 0;
  // adopt takes over the creation reference; an added one would keep deletions at 0 after the
  // block.
  auto first = SmartRef<Counted>::adopt(new Counted(deletions));
  {
    auto second = first;  // a second document holds the same record
    first = SmartRef<Counted>();
    EXPECT_EQ(deletions, 0);
  }
  EXPECT_EQ(deletions, 1);
}

}  // namespace
