/*
 * Checks the startup error level, shared state in which a lower number is more severe and 7 is the
 * reset value; the fixture resets it around each test so that none inherits another's level.
 */
#include "core/errors/Errors.h"

#include <gtest/gtest.h>

namespace {

class StartupErrorState : public ::testing::Test {
 protected:
  void SetUp() override { resetErrorLevel(); }
  void TearDown() override { resetErrorLevel(); }
};

TEST_F(StartupErrorState, TheMostSevereLevelWinsAndTheLastCodeOfALevelStays) {
  EXPECT_EQ(getErrorLevel(), 7);
  EXPECT_EQ(getErrorCode(), 0);
  EXPECT_TRUE(isStartupOk());

  raiseErrorLevel(3, 0);
  raiseErrorLevel(5, 0);
  EXPECT_EQ(getErrorLevel(), 3);

  raiseErrorLevel(1, 1060);
  // At an equal level the later code replaces the earlier, 5 for 1060.
  raiseErrorLevel(1, 5);
  EXPECT_EQ(getErrorLevel(), 1);
  EXPECT_EQ(getErrorCode(), 5);

  resetErrorLevel();
  EXPECT_EQ(getErrorLevel(), 7);
  EXPECT_EQ(getErrorCode(), 0);
}

TEST_F(StartupErrorState, OnlyLevelsSixAndSevenAreUsable) {
  for (int level = 0; level <= 7; ++level) {
    resetErrorLevel();
    raiseErrorLevel(level, 0);
    EXPECT_EQ(isStartupOk(), level >= 6) << level;
  }
}

}  // namespace
