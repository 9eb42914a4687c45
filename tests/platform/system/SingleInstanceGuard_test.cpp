#include "platform/system/SingleInstanceGuard.h"

#include "FolderLock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using platform::SingleInstanceGuard;

TEST(SingleInstanceGuard, ASecondGuardIsRefusedAndAsksTheFirstToRaise) {
  QTemporaryDir dir;
  const QString folder = dir.path() + QLatin1Char('/');
  SingleInstanceGuard first(folder, folder, QStringLiteral("TocarraMutex"));
  ASSERT_TRUE(first.acquire());
  QSignalSpy raised(&first, &SingleInstanceGuard::raiseRequested);

  SingleInstanceGuard second(folder, folder, QStringLiteral("TocarraMutex"));
  EXPECT_FALSE(second.acquire());
  EXPECT_TRUE(raised.wait(5000));

  first.releaseGuard();
  EXPECT_TRUE(second.acquire());
}

// The guard belongs to the folder it protects, wherever the socket lives: a second start
// with another temporary folder is refused too (and cannot reach the first to raise it).
TEST(SingleInstanceGuard, TheFolderIsGuardedWhateverTheSocketFolder) {
  QTemporaryDir data;
  QTemporaryDir firstSockets;
  QTemporaryDir secondSockets;
  SingleInstanceGuard first(data.path(), firstSockets.path() + QLatin1Char('/'), QStringLiteral("TocarraMutex"));
  ASSERT_TRUE(first.acquire());
  EXPECT_EQ(folderLockHolder(data.path()), QCoreApplication::applicationPid());

  SingleInstanceGuard second(data.path(), secondSockets.path() + QLatin1Char('/'), QStringLiteral("TocarraMutex"));
  EXPECT_FALSE(second.acquire());
  // The guard made no file in the folder it protects.
  EXPECT_TRUE(QDir(data.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));

  first.releaseGuard();
  EXPECT_EQ(folderLockHolder(data.path()), 0);
  EXPECT_TRUE(second.acquire());
}

// A killed instance cannot release anything: the system drops its lock with the process.
TEST(SingleInstanceGuard, AKilledHolderDoesNotBlockTheNextStart) {
  QTemporaryDir dir;
  // One process that takes the lock and waits (the system's Python, as the stand-in servers use).
  QProcess holder;
  holder.start(QStringLiteral("/usr/bin/python3"),
               {QStringLiteral("-c"), QStringLiteral("import fcntl, os, sys, time\n"
                                                     "fcntl.flock(os.open(sys.argv[1], os.O_RDONLY), fcntl.LOCK_EX)\n"
                                                     "time.sleep(60)"),
                dir.path()});
  ASSERT_TRUE(holder.waitForStarted());
  QDeadlineTimer locked(10000);
  while (folderLockHolder(dir.path()) == 0 && !locked.hasExpired()) QThread::msleep(20);
  ASSERT_NE(folderLockHolder(dir.path()), 0);

  SingleInstanceGuard guard(dir.path(), dir.path() + QLatin1Char('/'), QStringLiteral("TocarraMutex"));
  EXPECT_FALSE(guard.acquire());
  holder.kill();
  ASSERT_TRUE(holder.waitForFinished());
  EXPECT_TRUE(guard.acquire());
}

}  // namespace
