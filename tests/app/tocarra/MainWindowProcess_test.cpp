// Runs the real program to check the main window's start-up and close sequence end to end.
#include "PaintedWindows.h"
#include "TempHome.h"

#include "core/messages/Messages.h"
#include "platform/text/Cp1250.h"
#include "platform/util/ScopeExit.h"

#include <QDate>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <grp.h>
#include <signal.h>
#include <unistd.h>

namespace {

QString programPath() { return qEnvironmentVariable("TOCARRA_PROGRAM_DIR") + QStringLiteral("/tocarra"); }

// Starts the program (the build's, or the copy at path); with windows given, its painting log
// goes to them (else its standard error to the test's).
void startProgram(QProcess& program, PaintedWindows* windows = nullptr, const QString& path = programPath()) {
  if (windows)
    PaintedWindows::reportPainting(program);
  else
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  program.start(path, {});
  ASSERT_TRUE(program.waitForStarted(10000));
}

// The first folder above path that other users cannot pass through; empty when there is none.
QString folderClosedToOthers(const QString& path) {
  for (QDir folder(QFileInfo(path).absolutePath());; ) {
    if (!(QFileInfo(folder.path()).permissions() & QFile::ExeOther)) return folder.path();
    if (!folder.cdUp()) return {};
  }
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
  startProgram(program, &windows);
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
  startProgram(program, &windows);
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

// The settings cannot be written when the program is asked to end (a data folder that has
// become read-only, a full disk): the shut-down must not stop on a box that nobody is
// there to answer. The failure goes to the log and the program ends with code 0; the
// INI file stays as it was.
TEST(MainWindowProcess, AnEndRequestWhileTheSettingsCannotBeWrittenShowsNothingAndEnds) {
  TempHome home;
  const QString data = home.dataFolder();
  const QString database = data + QStringLiteral("db/Lumeno.fdb");
  QDir().mkpath(data + QStringLiteral("db"));
  QDir().mkpath(home.cacheHome());
  // Both databases are in place, so the run needs neither the data folder nor the program
  // folder's files.
  const QString working = data + QStringLiteral("db/Lumenotmp.fdb");
  const QString shipped = qEnvironmentVariable("TOCARRA_PROGRAM_DIR") + QStringLiteral("/db/");
  ASSERT_TRUE(QFile::copy(shipped + QStringLiteral("Lumeno.fdb"), database));
  ASSERT_TRUE(QFile::copy(shipped + QStringLiteral("Lumenotmp.fdb"), working));
  const QByteArray ini = "[Debug]\r\nErrorLogin=1\r\nDebugLogin=1\r\n[MainForm]\r\nWidth1=1280\r\nHeight1=800\r\n";
  writeFile(data + QStringLiteral("Lumeno.ini"), ini);
  writeFile(data + QStringLiteral("logs"), QByteArray());

  // Modes do not stop root: then the program runs as "nobody", who owns its database, its
  // log and its temporary folder but not the data folder or the INI file.
  const bool asRoot = ::geteuid() == 0;
  QProcess program;
  QString path = programPath();
  if (asRoot) {
    constexpr uid_t kNobody = 65534;
    // "nobody" runs a copy of the program beside its files: the build's folder may lie where
    // only root may enter (a fresh clone in a private temporary folder does).
    if (const QString closed = folderClosedToOthers(home.root()); !closed.isEmpty())
      GTEST_SKIP() << "other users cannot pass through " << closed.toStdString();
    path = home.root() + QStringLiteral("/tocarra");
    ASSERT_TRUE(QFile::copy(programPath(), path));
    QFile::setPermissions(home.root(), QFile::permissions(home.root()) | QFile::ExeOther | QFile::ReadOther);
    for (const QString& path : {data + QStringLiteral("db"), database, working, data + QStringLiteral("logs"), home.cacheHome()})
      ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kNobody, kNobody), 0) << path.toStdString();
    program.setChildProcessModifier([] {
      if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(125);
    });
  } else {
    QFile::setPermissions(data + QStringLiteral("Lumeno.ini"), QFile::ReadOwner);
    QFile::setPermissions(data, QFile::ReadOwner | QFile::ExeOwner);
  }
  const platform::ScopeExit writableAgain([&] {
    QFile::setPermissions(data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(data + QStringLiteral("Lumeno.ini"), QFile::ReadOwner | QFile::WriteOwner);
  });
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("FIREBIRD_LOCK"));  // the program's own, in its temporary folder
  program.setProcessEnvironment(environment);
  startProgram(program, nullptr, path);

  // Asked to end from the message loop: a box opened there would wait for an answer.
  const QByteArray running = "the message loop runs";
  ASSERT_TRUE(logOnceItHolds(data, running).contains(running)) << readFile(data + QStringLiteral("logs")).toStdString();
  ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
  const bool ended = program.waitForFinished(20000);
  if (!ended) program.kill();
  ASSERT_TRUE(ended) << "the shut-down waited for an answer";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);

  const QString log = platform::fromCp1250(readFile(data + QStringLiteral("logs")));
  EXPECT_TRUE(log.contains(QStringLiteral("TFormMain::saveIniSettings"))) << log.toStdString();
  EXPECT_TRUE(log.contains(QStringLiteral("not shown while ending on a signal: Błąd aplikacji!: ") + getMessage(150).text))
      << log.toStdString();
  EXPECT_EQ(readFile(data + QStringLiteral("Lumeno.ini")), ini);
}

}  // namespace
