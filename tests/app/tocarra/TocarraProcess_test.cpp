// Runs the real program as separate processes: the single-instance rules and the end of a
// run by a termination signal. Built twice: with the embedded database, and (label
// "server") with the business database on the Firebird server of the test run.
#include "FolderLock.h"
#include "PaintedWindows.h"
#include "TestDatabase.h"

#include "core/messages/Messages.h"
#include "platform/firebird/BackupService.h"
#include "platform/firebird/Connection.h"
#include "platform/firebird/Statement.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <signal.h>

namespace {

QString programPath() { return qEnvironmentVariable("TOCARRA_PROGRAM_DIR") + QStringLiteral("/tocarra"); }

bool againstServer() { return !platform::Connection::isEmbeddedName(TestDatabaseHome::server() + QStringLiteral(":x")); }

// Every row of every table, as one digest: equal digests mean equal content. Reading it
// all also reads every data page, so a damaged file fails here.
QByteArray contentDigest(const QString& databaseName) {
  platform::Connection db;
  db.setDatabaseName(databaseName);
  db.setPassword(TestDatabaseHome::serverPassword());
  db.open();
  QStringList tables;
  {
    platform::Statement list(db);
    list.prepare(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
                                "WHERE RDB$SYSTEM_FLAG = 0 AND RDB$VIEW_BLR IS NULL ORDER BY 1"));
    list.open();
    platform::Row row;
    while (list.fetch(row)) tables << row[0].toString();
  }
  QCryptographicHash digest(QCryptographicHash::Sha256);
  for (const QString& table : tables) {
    QStringList rows;
    platform::Statement select(db);
    select.prepare(QStringLiteral("SELECT * FROM \"%1\"").arg(table));
    select.open();
    platform::Row row;
    while (select.fetch(row)) {
      QStringList values;
      for (const QVariant& v : row) values << (v.isValid() ? v.toString() : QStringLiteral("<null>"));
      rows << values.join(QLatin1Char('|'));
    }
    rows.sort();
    digest.addData((table + QLatin1Char('\n') + rows.join(QLatin1Char('\n'))).toUtf8());
  }
  db.close();
  return digest.result().toHex();
}

class TocarraProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir().mkpath(home.dataFolder());
    // Debug lines on, so that any line a refused start wrote would show.
    QByteArray ini = "[Debug]\r\nErrorLogin=1\r\nDebugLogin=1\r\n";
    if (againstServer()) {
      // The business database lies on the server; it starts as a copy of the template.
      const QString folder = databases.folder();
      ASSERT_TRUE(QFile::copy(qEnvironmentVariable("TOCARRA_PROGRAM_DIR") + QStringLiteral("/db/Lumeno.fdb"),
                              folder + QStringLiteral("Lumeno.fdb")));
      QFile::setPermissions(folder + QStringLiteral("Lumeno.fdb"), QFileDevice::Permissions(0x6666));
      ini += "[Connection]\r\nServer=" + TestDatabaseHome::server().toLatin1() + "\r\nDatabase=" +
             QFile::encodeName(folder + QStringLiteral("Lumeno.fdb")) + "\r\nAdminPassword=" +
             TestDatabaseHome::serverPassword().toLatin1() + "\r\n";
    }
    writeFile(home.dataFolder() + QStringLiteral("Lumeno.ini"), ini);
  }

  // The business database as the test reaches it.
  QString businessDatabase() const {
    if (againstServer()) return TestDatabaseHome::server() + QLatin1Char(':') + databases.folder() + QStringLiteral("Lumeno.fdb");
    return home.dataFolder() + QStringLiteral("db/Lumeno.fdb");
  }

  // Waits until the program has built its windows and connected, and shows its main window
  // in the message loop (started with windows.reportPainting).
  bool isUp(QProcess& process, PaintedWindows& windows) {
    return holdsGuard(process) && windows.waitUntilPainted(process, "TFormMain");
  }

  // The process that holds the single-instance guard of the data folder; 0 for none.
  qint64 guardHolder() const { return folderLockHolder(home.dataFolder()); }
  QByteArray log() const { return readFile(home.dataFolder() + QStringLiteral("logs")); }

  // Starts the program; with reportPainting its windows can be waited for (PaintedWindows).
  void start(QProcess& process, bool reportPainting = false) {
    if (reportPainting)
      PaintedWindows::reportPainting(process);
    else
      process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(programPath(), {});
    ASSERT_TRUE(process.waitForStarted(10000));
  }

  // Waits until the process holds the guard of the data folder.
  bool holdsGuard(const QProcess& process) const {
    QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired()) {
      if (guardHolder() == process.processId()) return true;
      QThread::msleep(50);
    }
    return false;
  }

  // Starts the program and waits until it holds the guard and its log tells that its message
  // loop takes events (the last line the start writes).
  void startAndSettle(QProcess& process) {
    start(process);
    ASSERT_TRUE(holdsGuard(process));
    QDeadlineTimer settle(20000);
    while (!log().contains("the message loop runs") && !settle.hasExpired()) QThread::msleep(50);
    ASSERT_TRUE(log().contains("the message loop runs"));
  }

  // A second start that was refused: it ended by itself with code 1.
  static void expectRefused(QProcess& second) {
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 1);
  }

  static void stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.kill();
    process.waitForFinished(10000);
  }

  TestDatabaseHome databases;
  TempHome home;
};

// The second start asks the first to bring its window to the front and ends with code 1;
// the first records the request in the log, the second writes nothing there.
TEST_F(TocarraProcess, ASecondStartRaisesTheFirstInstanceAndEndsWithCodeOne) {
  if (againstServer()) GTEST_SKIP() << "not a rule of the database";
  QProcess first;
  ASSERT_NO_FATAL_FAILURE(startAndSettle(first));
  const QByteArray logBefore = log();
  ASSERT_FALSE(logBefore.contains("raiseMainWindow"));

  QProcess second;
  start(second);
  ASSERT_NO_FATAL_FAILURE(expectRefused(second));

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

// The guard sits on the data folder: a second start that works on the same data folder with
// a temporary folder of its own (another XDG_CACHE_HOME, or the cache cleared meanwhile) is
// refused with code 1 as well, before it writes anything: the first run's log, INI file and
// database stay as they were, and no backup is made.
TEST_F(TocarraProcess, ASecondStartWithAnotherTemporaryFolderIsRefused) {
  if (againstServer()) GTEST_SKIP() << "not a rule of the database";
  QProcess first;
  ASSERT_NO_FATAL_FAILURE(startAndSettle(first));
  const QByteArray logBefore = log();
  const QByteArray iniBefore = readFile(home.dataFolder() + QStringLiteral("Lumeno.ini"));
  const QStringList filesBefore = QDir(home.dataFolder()).entryList(QDir::Files);

  QProcess second;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  const QString otherCache = home.root() + QStringLiteral("/other-cache");
  QDir().mkpath(otherCache);
  environment.insert(QStringLiteral("XDG_CACHE_HOME"), otherCache);
  second.setProcessEnvironment(environment);
  start(second);
  ASSERT_NO_FATAL_FAILURE(expectRefused(second));

  EXPECT_EQ(first.state(), QProcess::Running);
  EXPECT_EQ(guardHolder(), first.processId());
  EXPECT_EQ(log(), logBefore);
  EXPECT_EQ(readFile(home.dataFolder() + QStringLiteral("Lumeno.ini")), iniBefore);
  EXPECT_EQ(QDir(home.dataFolder()).entryList(QDir::Files), filesBefore);
  stop(first);
}

TEST_F(TocarraProcess, AKilledInstanceDoesNotBlockTheNextStart) {
  if (againstServer()) GTEST_SKIP() << "not a rule of the database";
  QProcess first;
  start(first);
  ASSERT_TRUE(holdsGuard(first));
  ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
  ASSERT_TRUE(first.waitForFinished(10000));
  // The system dropped the lock with the process.
  EXPECT_EQ(guardHolder(), 0);

  QProcess next;
  start(next);
  EXPECT_TRUE(holdsGuard(next));
  EXPECT_EQ(next.state(), QProcess::Running);
  stop(next);
}

// A failure that escapes the start-up after the windows and the data module exist (put in
// by a test build of the program): message 1 and exit code 2. The windows and the data
// module go while the Qt application object and the database library still run: no abort
// at the end, and the connection closes without an error; the guard is released.
TEST_F(TocarraProcess, AStartUpFailureAfterTheWindowsExistEndsWithCodeTwo) {
  if (againstServer()) GTEST_SKIP() << "not a rule of the database";
  QProcess program;
  program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/tocarra_failing_start"), {});
  ASSERT_TRUE(program.waitForStarted(10000));
  const bool ended = program.waitForFinished(60000);
  if (!ended) stop(program);
  ASSERT_TRUE(ended);
  const QByteArray errors = program.readAllStandardError();
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << errors.toStdString();
  EXPECT_EQ(program.exitCode(), 2) << errors.toStdString();
  EXPECT_TRUE(errors.contains("message box: " + getMessage(1).text.toUtf8())) << errors.toStdString();
  EXPECT_TRUE(log().contains("Tocarra wWinMain sie\xE6 nie odpowiada")) << log().toStdString();
  EXPECT_FALSE(log().contains("disconnectDatabase")) << log().toStdString();
  EXPECT_EQ(guardHolder(), 0);
}

class TocarraSignal : public TocarraProcess, public ::testing::WithParamInterface<int> {};

// A log-out, a shut-down or `systemctl stop` ends the program within seconds through its
// ordinary shut-down: exit code 0, the settings written, the guard released, the database
// closed with its content as it was; and the next start runs as usual.
TEST_P(TocarraSignal, EndsTheRunThroughTheShutDownAndTheNextStartRuns) {
  const int signal = GetParam();
  // A setting the run keeps, in a file dated long ago: the shut-down writes it anew.
  const QString settingsFile = home.dataFolder() + QStringLiteral("Settings/Settings.xml");
  QDir().mkpath(home.dataFolder() + QStringLiteral("Settings"));
  const QDateTime longAgo = QDateTime::currentDateTime().addYears(-1);
  QByteArray firstContent;
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    writeFile(settingsFile, "<?xml version=\"1.0\"?><XML><Record><Type>TaxExemption</Type><Name>zw</Name>"
                            "<Value>1</Value></Record></XML>");
    {
      QFile file(settingsFile);
      ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(longAgo, QFileDevice::FileModificationTime));
    }
    QProcess program;
    PaintedWindows windows;
    start(program, true);
    ASSERT_TRUE(isUp(program, windows)) << log().toStdString();
    ::kill(static_cast<pid_t>(program.processId()), signal);
    // It takes a few seconds; the deadline is generous for a loaded machine, and a program
    // that does not end on the signal never does.
    const bool ended = program.waitForFinished(60000);
    if (!ended) stop(program);
    windows.drain(program);
    ASSERT_TRUE(ended) << "still running 60 s after the signal";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(log().contains("Application::terminate signal " + QByteArray::number(signal)));
    EXPECT_GT(QFileInfo(settingsFile).lastModified(), longAgo.addDays(1));
    EXPECT_EQ(guardHolder(), 0);

    const QByteArray content = contentDigest(businessDatabase());
    if (run == 1) firstContent = content;
    EXPECT_EQ(content, firstContent);
  }
  if (!againstServer()) {
    // A full backup reads every page of the file the program closed.
    EXPECT_NO_THROW(platform::backupDatabase(businessDatabase(), home.root() + QStringLiteral("/check.fbk"), {}));
  }
}

INSTANTIATE_TEST_SUITE_P(Signals, TocarraSignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == SIGTERM ? "SIGTERM" : info.param == SIGINT ? "SIGINT" : "SIGHUP");
                         });

}  // namespace
