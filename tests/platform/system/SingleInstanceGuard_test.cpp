#include "platform/system/SingleInstanceGuard.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using platform::SingleInstanceGuard;

TEST(SingleInstanceGuard, ASecondGuardIsRefusedAndAsksTheFirstToRaise) {
  QTemporaryDir dir;
  const QString folder = dir.path() + QLatin1Char('/');
  SingleInstanceGuard first(folder, QStringLiteral("TocarraMutex"));
  ASSERT_TRUE(first.acquire());
  QSignalSpy raised(&first, &SingleInstanceGuard::raiseRequested);

  SingleInstanceGuard second(folder, QStringLiteral("TocarraMutex"));
  EXPECT_FALSE(second.acquire());
  EXPECT_TRUE(raised.wait(5000));

  first.releaseGuard();
  EXPECT_TRUE(second.acquire());
}

TEST(SingleInstanceGuard, ALockLeftByADeadProcessIsTakenOver) {
  QTemporaryDir dir;
  const QString folder = dir.path() + QLatin1Char('/');
  // A lock file naming a process that no longer runs, as a killed instance leaves it.
  QProcess finished;
  finished.start(QStringLiteral("true"), {});
  ASSERT_TRUE(finished.waitForStarted());
  const qint64 deadPid = finished.processId();
  ASSERT_TRUE(finished.waitForFinished());
  QFile lock(folder + QStringLiteral("TocarraMutex.lock"));
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  lock.write(QByteArray::number(deadPid) + "\ntocarra\n" + QSysInfo::machineHostName().toUtf8() + "\n");
  lock.close();

  SingleInstanceGuard guard(folder, QStringLiteral("TocarraMutex"));
  EXPECT_TRUE(guard.acquire());
}

}  // namespace
