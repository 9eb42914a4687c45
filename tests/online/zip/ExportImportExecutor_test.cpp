// The worker's two flags: running from start on, the result only once it has stopped.

#include "online/zip/ExportImportExecutor.h"

#include "platform/net/BlockingCall.h"

#include <QDeadlineTimer>
#include <QSemaphore>
#include <QThread>

#include <atomic>

#include <gtest/gtest.h>

namespace {

// A job that holds at a gate until the test (or the worker's release) opens it, so the test
// sees the worker running before the job has done anything. On deletion it records whether
// the job had finished by then.
class GatedJob : public ExportImportExecutor {
 public:
  explicit GatedJob(std::atomic<bool>& finishedWhenDeleted)
      : ExportImportExecutor(nullptr, nullptr, nullptr), finishedWhenDeleted_(finishedWhenDeleted) {}
  ~GatedJob() override { finishedWhenDeleted_ = finished_.load(); }

  void open() { gate_.release(); }
  bool finished() const { return finished_; }
  // Released while the job still holds: the gate opens, and the release must wait for the
  // job before the worker goes.
  void release() override {
    open();
    ExportImportExecutor::release();
  }

 protected:
  bool execute() override {
    gate_.acquire();
    finished_ = true;
    return true;
  }

 private:
  QSemaphore gate_;
  std::atomic<bool> finished_{false};
  std::atomic<bool>& finishedWhenDeleted_;
};

TEST(ExportImportExecutorTest, RunsFromStartOnAndReleaseWaitsForTheJob) {
  std::atomic<bool> firstDeletedFinished{false};
  auto* job = new GatedJob(firstDeletedFinished);
  ReleasePtr<IExportImportExecutor> worker(job);
  EXPECT_FALSE(worker->isRunning());
  worker->start(QStringLiteral("a"), QStringLiteral("b"));
  EXPECT_TRUE(worker->isRunning());
  EXPECT_FALSE(job->finished());
  EXPECT_FALSE(worker->result());
  job->open();
  QDeadlineTimer deadline(10000);
  while (worker->isRunning() && !deadline.hasExpired()) QThread::msleep(1);
  ASSERT_FALSE(worker->isRunning()) << "the job did not end once let through";
  EXPECT_TRUE(job->finished());
  EXPECT_TRUE(worker->result());

  // Released while the job still runs: the release waits for it instead of cutting it off.
  std::atomic<bool> earlyDeletedFinished{false};
  ReleasePtr<IExportImportExecutor> early(new GatedJob(earlyDeletedFinished));
  early->start(QStringLiteral("a"), QStringLiteral("b"));
  EXPECT_TRUE(early->isRunning());
  early.reset();
  EXPECT_TRUE(earlyDeletedFinished);
}

TEST(ExportImportExecutorTest, OnlyKindsZeroAndOneMakeAWorker) {
  EXPECT_NE(newExportImportExecutor(0, nullptr, nullptr, nullptr), nullptr);
  EXPECT_NE(newExportImportExecutor(1, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(newExportImportExecutor(2, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(newExportImportExecutor(-1, nullptr, nullptr, nullptr), nullptr);
}

}  // namespace
