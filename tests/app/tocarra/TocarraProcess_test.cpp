// Runs the real program as separate processes to check the single-instance rules.
#include "TempHome.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <signal.h>

namespace {

QString programPath() { return qEnvironmentVariable("TOCARRA_PROGRAM_DIR") + QStringLiteral("/tocarra"); }

class TocarraProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir().mkpath(home.dataFolder());
    // Debug lines on, so that any line a refused start wrote would show.
    writeFile(home.dataFolder() + QStringLiteral("Lumeno.ini"), "[Debug]\r\nErrorLogin=1\r\nDebugLogin=1\r\n");
  }

  QString lockPath() const { return home.cacheHome() + QStringLiteral("/Brenvik/Tocarra Zevra/TocarraMutex.lock"); }
  QByteArray log() const { return readFile(home.dataFolder() + QStringLiteral("logs")); }

  void start(QProcess& process) {
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(programPath(), {});
    ASSERT_TRUE(process.waitForStarted(10000));
  }

  // Waits until the lock file names the process, i.e. it holds the guard.
  bool holdsGuard(const QProcess& process) const {
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
      if (readFile(lockPath()).startsWith(QByteArray::number(process.processId()) + '\n')) return true;
      QThread::msleep(50);
    }
    return false;
  }

  static void stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.kill();
    process.waitForFinished(10000);
  }

  TempHome home;
};

// The second start asks the first to bring its window to the front and ends with code 1;
// the first records the request in the log, the second writes nothing there.
TEST_F(TocarraProcess, ASecondStartRaisesTheFirstInstanceAndEndsWithCodeOne) {
  QProcess first;
  start(first);
  ASSERT_TRUE(holdsGuard(first));
  QDeadlineTimer settle(20000);
  // The last step of the main window's start-up that writes to the log.
  while (!log().contains("TFormMain::checkVersion") && !settle.hasExpired()) QThread::msleep(50);
  const QByteArray logBefore = log();
  ASSERT_FALSE(logBefore.contains("raiseMainWindow"));

  QProcess second;
  start(second);
  ASSERT_TRUE(second.waitForFinished(20000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 1);

  QDeadlineTimer raised(10000);
  while (!log().contains("raiseMainWindow") && !raised.hasExpired()) QThread::msleep(50);
  const QByteArray added = log().mid(logBefore.size());
  EXPECT_TRUE(log().startsWith(logBefore));
  EXPECT_TRUE(added.startsWith("DEBUG: ")) << added.toStdString();
  EXPECT_TRUE(added.endsWith(" CommonCode\\class\\Mutex raiseMainWindow\r\n")) << added.toStdString();
  EXPECT_EQ(added.count('\n'), 1) << added.toStdString();
  EXPECT_EQ(first.state(), QProcess::Running);
  stop(first);
}

TEST_F(TocarraProcess, AKilledInstanceDoesNotBlockTheNextStart) {
  QProcess first;
  start(first);
  ASSERT_TRUE(holdsGuard(first));
  ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
  ASSERT_TRUE(first.waitForFinished(10000));
  ASSERT_TRUE(QFile::exists(lockPath()));  // left behind

  QProcess next;
  start(next);
  EXPECT_TRUE(holdsGuard(next));
  EXPECT_EQ(next.state(), QProcess::Running);
  stop(next);
}

}  // namespace
