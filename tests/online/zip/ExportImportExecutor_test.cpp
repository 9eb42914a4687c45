// The worker's two flags: running from start on, the result only once it has stopped.

#include "online/zip/ExportImportExecutor.h"

#include "platform/net/BlockingCall.h"

#include <QThread>

#include <atomic>

#include <gtest/gtest.h>

namespace {

// A job that is slow to begin and slow to finish.
class SlowJob : public ExportImportExecutor {
 public:
  SlowJob(std::atomic<bool>& began) : ExportImportExecutor(nullptr, nullptr, nullptr), began_(began) {}

 protected:
  bool execute() override {
    QThread::msleep(150);
    began_ = true;
    QThread::msleep(150);
    return true;
  }

 private:
  std::atomic<bool>& began_;
};

TEST(ExportImportExecutorTest, RunsFromStartOnAndReleaseWaitsForTheJob) {
  std::atomic<bool> began{false};
  ReleasePtr<IExportImportExecutor> worker(new SlowJob(began));
  EXPECT_FALSE(worker->isRunning());
  worker->start(QStringLiteral("a"), QStringLiteral("b"));
  EXPECT_TRUE(worker->isRunning());
  EXPECT_FALSE(began);
  EXPECT_FALSE(worker->result());
  while (worker->isRunning()) QThread::msleep(5);
  EXPECT_TRUE(began);
  EXPECT_TRUE(worker->result());

  // Released while the job still runs: the release waits for it instead of cutting it off.
  std::atomic<bool> second{false};
  ReleasePtr<IExportImportExecutor> early(new SlowJob(second));
  early->start(QStringLiteral("a"), QStringLiteral("b"));
  early.reset();
  EXPECT_TRUE(second);
}

TEST(ExportImportExecutorTest, OnlyKindsZeroAndOneMakeAWorker) {
  EXPECT_NE(newExportImportExecutor(0, nullptr, nullptr, nullptr), nullptr);
  EXPECT_NE(newExportImportExecutor(1, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(newExportImportExecutor(2, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(newExportImportExecutor(-1, nullptr, nullptr, nullptr), nullptr);
}

}  // namespace
