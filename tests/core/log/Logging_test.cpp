/*
 * Checks how log lines are written to a file and, in some modes, also shown in a message box. Each
 * test calls init() with a path and one mode for errors and one for debug lines, logs through
 * error() and debug(), and then reads the file and the recorded boxes. A log that cannot be
 * written must not disturb the program, and a box for a line from another thread has to appear on
 * the user interface thread.
 */
#include "core/log/Logging.h"

#include "MessageBoxRecorder.h"
#include "TempHome.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

namespace {

class LoggingTest : public ::testing::Test {
 protected:
  QString path() const { return home.root() + QStringLiteral("/logs"); }
  // Latin-1 turns each byte into one character, so any content can be read. That is enough for the
  // searches here, which look for plain ASCII text.
  QString contents() const { return QString::fromLatin1(readFile(path())); }

  TempHome home;
  Logging log;
  MessageBoxRecorder boxes;
};

TEST_F(LoggingTest, ALineHasLevelDateTimeAndText) {
  log.init(path(), 1, 1);
  log.error(QStringLiteral("CommonCode\\class\\IniFile IniFile::getInt abc"));
  log.debug(QStringLiteral("żółw"));
  const QByteArray bytes = readFile(path());
  const QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
  // Two lines give three parts, as the last line also ends in CR LF and leaves an empty part
  // behind it.
  ASSERT_EQ(lines.size(), 3);
  EXPECT_TRUE(QRegularExpression(QStringLiteral(
                  "^ERROR: \\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2} CommonCode\\\\class\\\\IniFile IniFile::getInt abc$"))
                  .match(lines[0])
                  .hasMatch())
      << lines[0].toStdString();
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("DEBUG: ")));
  EXPECT_TRUE(bytes.endsWith(" \xBF\xF3\xB3w\r\n"));  // Windows-1250
  EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(LoggingTest, EachModeSwitchesItsLevel) {
  struct Case {
    int errorMode, debugMode;
    bool errorWritten, debugWritten;
    size_t boxes;
  };
  // For either level, 0 does nothing, 1 writes to the file and 2 writes and shows a box. The value
  // 3 is outside these and acts like 0.
  const Case cases[] = {
      {0, 0, false, false, 0}, {1, 0, true, false, 0}, {0, 1, false, true, 0},
      {2, 0, true, false, 1},  {0, 2, false, true, 1}, {3, 3, false, false, 0},
  };
  for (const Case& c : cases) {
    // Lines are appended to the file, so what an earlier case wrote has to go before the next is
    // checked.
    QFile::remove(path());
    boxes.clear();
    log.init(path(), c.errorMode, c.debugMode);
    log.error(QStringLiteral("e"));
    log.debug(QStringLiteral("d"));
    EXPECT_EQ(contents().contains(QStringLiteral("ERROR: ")), c.errorWritten) << c.errorMode;
    EXPECT_EQ(contents().contains(QStringLiteral("DEBUG: ")), c.debugWritten) << c.debugMode;
    // An ASSERT, because front() below needs at least one box.
    ASSERT_EQ(boxes.boxes().size(), c.boxes);
    if (c.boxes) {
      EXPECT_EQ(boxes.boxes().front().caption, QStringLiteral("Błąd aplikacji!"));
      EXPECT_EQ(boxes.boxes().front().text, c.errorMode == 2 ? QStringLiteral("e") : QStringLiteral("d"));
    }
  }
}

TEST_F(LoggingTest, ADeletedLogIsCreatedAgainAndAMissingFolderLosesTheLine) {
  log.init(path(), 1, 0);
  log.error(QStringLiteral("one"));
  // The next line must land in a new file at the same path. A logger that kept the old file open
  // could go on writing to the deleted one, and "two" would be missing.
  QFile::remove(path());
  log.error(QStringLiteral("two"));
  EXPECT_FALSE(contents().contains(QStringLiteral("one")));
  EXPECT_TRUE(contents().contains(QStringLiteral("two")));

  log.init(home.root() + QStringLiteral("/no/such/folder/logs"), 1, 0);
  log.error(QStringLiteral("lost"));  // must not throw or crash
}

TEST_F(LoggingTest, ABoxForALineFromAWorkerIsShownOnTheUiThread) {
  log.init(path(), 2, 0);
  QThread* boxThread = nullptr;
  // Takes the place of the recorder for this test, as the thread that shows the box has to be
  // noted at the moment it is shown.
  setMessageBoxPresenter([&boxThread](const MessageBoxRequest&) {
    boxThread = QThread::currentThread();
    return MessageBoxRequest::Answer::Ok;
  });
  std::unique_ptr<QThread> worker(QThread::create([this] { log.error(QStringLiteral("from worker")); }));
  // The main thread then keeps processing events until the worker is done. Waiting for the worker
  // straight away would block the very thread that has to show its box.
  worker->start();
  while (!worker->isFinished()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  worker->wait();
  EXPECT_EQ(boxThread, QCoreApplication::instance()->thread());
  EXPECT_TRUE(contents().contains(QStringLiteral("from worker")));
}

}  // namespace
