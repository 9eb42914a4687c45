// Runs the real program to check the main window's start-up and close sequence end to end.
#include "PaintedWindows.h"
#include "TempHome.h"

#include <QDate>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <signal.h>

namespace {

QString programPath() { return qEnvironmentVariable("TOCARRA_PROGRAM_DIR") + QStringLiteral("/tocarra"); }

void startProgram(QProcess& program) {
  PaintedWindows::reportPainting(program);
  program.start(programPath(), {});
  ASSERT_TRUE(program.waitForStarted(10000));
}

// The program's log once it holds the text, or after 30 s.
QByteArray logOnceItHolds(const QString& data, const QByteArray& text) {
  QDeadlineTimer started(30000);
  while (!readFile(data + QStringLiteral("logs")).contains(text) && !started.hasExpired()) QThread::msleep(50);
  return readFile(data + QStringLiteral("logs"));
}

// Asks the program to end as a log-out does; it ends normally with code 0.
void requestEnd(QProcess& program) {
  ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
  ASSERT_TRUE(program.waitForFinished(20000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
}

// The window's close wrote the column files, their version and the options.
QByteArray expectWindowSaved(const QString& data) {
  const QByteArray ini = readFile(data + QStringLiteral("Lumeno.ini"));
  EXPECT_TRUE(ini.contains("\r\nKolumny=12\r\n")) << ini.toStdString();
  EXPECT_TRUE(ini.contains("\r\nFormaPl=")) << ini.toStdString();
  EXPECT_EQ(QDir(data + QStringLiteral("Columns")).entryList({QStringLiteral("*.col")}, QDir::Files).size(), 17);
  return ini;
}

// A first start with the shipped database: the window runs its start-up steps in order and
// shows the issue tab; asked to end, it closes the way the user closes it and saves its
// layout and options.
TEST(MainWindowProcess, AFirstStartRunsTheStartUpStepsAndAnEndRequestSavesTheWindow) {
  TempHome home;
  const QString data = home.dataFolder();
  QDir().mkpath(data);
  writeFile(data + QStringLiteral("Lumeno.ini"),
            "[Debug]\r\nErrorLogin=1\r\nDebugLogin=1\r\n[MainForm]\r\nWidth1=1280\r\nHeight1=800\r\n");

  QProcess program;
  PaintedWindows windows;
  startProgram(program);
  const QByteArray lastStep = "TFormMain::checkVersion";
  const QByteArray log = logOnceItHolds(data, lastStep);
  ASSERT_TRUE(log.contains(lastStep)) << log.toStdString();
  EXPECT_FALSE(log.contains("ERROR")) << log.toStdString();

  // The steps that log themselves, in the order of the start-up sequence.
  const char* const steps[] = {"init",          "initializeProgram",  "loadWindowSize",     "loadColumns",
                               "loadSettings",  "loadIni",            "loadSortConfiguration", "loadTextTable",
                               "fillMainComboBoxes", "loadMainComboBoxes", "loadDateCurrentNumeration",
                               "loadCurrencies", "loadCaption",       "refreshFieldsMainWindow", "checkVersion"};
  qsizetype at = 0;
  for (const char* step : steps) {
    const qsizetype found = log.indexOf(QByteArray("LumenoCode\\Unit1 TFormMain::") + step + "\r\n", at);
    EXPECT_GE(found, at) << step;
    if (found >= 0) at = found;
  }

  // The request to end comes once the window is up and the message loop runs.
  ASSERT_TRUE(windows.waitUntilPainted(program, "TFormMain"));
  requestEnd(program);
  windows.drain(program);

  const QByteArray ini = expectWindowSaved(data);
  EXPECT_TRUE(ini.contains("\r\nWidth1=1280\r\n")) << ini.toStdString();
  EXPECT_TRUE(ini.contains("DataNumeracji=" + QDate::currentDate().toString(Qt::ISODate).toLatin1()))
      << ini.toStdString();
}

// A request to end that comes while a message box of the start-up is open (here the one
// telling that the database cannot be used) ends the box and the program; the window,
// never shown, still closes as the user closes it and keeps its layout and options.
TEST(MainWindowProcess, AnEndRequestDuringAStartUpMessageSavesTheWindowAndEndsTheProgram) {
  TempHome home;
  const QString data = home.dataFolder();
  QDir().mkpath(data);
  const QString broken = data + QStringLiteral("broken.fdb");
  writeFile(broken, QByteArray(64 * 1024, 'x'));
  writeFile(data + QStringLiteral("Lumeno.ini"),
            "[Debug]\r\nErrorLogin=1\r\nDebugLogin=1\r\n[MainForm]\r\nWidth1=1280\r\nHeight1=800\r\n"
            "[Connection]\r\nDatabase=" + broken.toUtf8() + "\r\n");

  QProcess program;
  PaintedWindows windows;
  startProgram(program);
  // The box with the start-up error follows the caption at once.
  const QByteArray caption = "TFormMain::loadCaption";
  ASSERT_TRUE(logOnceItHolds(data, caption).contains(caption));
  ASSERT_TRUE(windows.waitUntilPainted(program, "QMessageBox"));
  EXPECT_EQ(program.state(), QProcess::Running);
  requestEnd(program);
  windows.drain(program);

  const QByteArray ini = expectWindowSaved(data);
  // No usable database: the counters were not checked, so the date stays unwritten.
  EXPECT_FALSE(ini.contains("DataNumeracji=")) << ini.toStdString();
}

}  // namespace
