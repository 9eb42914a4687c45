/*
 * Runs real programs through runProcess and checks how its result tells a normal end, a crash, a
 * time-out and a failed start apart.
 */
#include "platform/system/Process.h"

#include <gtest/gtest.h>

namespace {

TEST(RunProcess, CapturesOutputAndExitCode) {
  // Both streams get text, so a mix-up of the two would show.
  const platform::ProcessResult result =
      platform::runProcess("/bin/sh", {"-c", "echo out; echo err >&2; exit 3"}, 5000);
  EXPECT_TRUE(result.started);
  EXPECT_TRUE(result.finished);
  EXPECT_FALSE(result.succeeded());
  EXPECT_EQ(result.exitCode, 3);
  EXPECT_EQ(result.output, QByteArray("out\n"));
  EXPECT_EQ(result.errorOutput, QByteArray("err\n"));
}

TEST(RunProcess, ACrashIsNoSuccess) {
  // The shell kills itself, so the run is finished without being a success: finished alone does
  // not mean that all went well.
  const platform::ProcessResult result = platform::runProcess("/bin/sh", {"-c", "kill -9 $$"}, 5000);
  EXPECT_TRUE(result.finished);
  EXPECT_TRUE(result.crashed);
  EXPECT_FALSE(result.succeeded());
}

TEST(RunProcess, ATimeOutKillsTheProgram) {
  // The limit is 100 milliseconds against a sleep of 30 seconds.
  const platform::ProcessResult result = platform::runProcess("/bin/sh", {"-c", "sleep 30"}, 100);
  EXPECT_TRUE(result.started);
  EXPECT_FALSE(result.finished);
  EXPECT_FALSE(result.succeeded());
}

TEST(RunProcess, AMissingProgramDoesNotStart) {
  const platform::ProcessResult result = platform::runProcess("/no/such/program", {}, 1000);
  EXPECT_FALSE(result.started);
  EXPECT_FALSE(result.error.isEmpty());
}

}  // namespace
