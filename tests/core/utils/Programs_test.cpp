/*
 * Runs real programs through executeExternalProgram and checks the result, the exit code and the
 * log line for success, failure, time-out and a missing program. The desktop openers are tested
 * without opening anything, by registering a recorder as the handler of their URL schemes. Logging
 * and URL handlers are process-wide, so small helper objects install them and put them back when a
 * test ends.
 */
#include "TempHome.h"
#include "core/log/Logging.h"
#include "core/utils/Methods.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Logs errors into a file of its own for the length of a test.
class LogCapture {
 public:
  LogCapture() { initLogging(dir_.filePath("logs"), 1, 0); }
  // The destructor body runs before dir_ is destroyed, so logging leaves the file before its
  // folder is deleted.
  ~LogCapture() { initLogging(QString(), 0, 0); }
  QString text() const { return QString::fromLatin1(readFile(dir_.filePath("logs"))); }

 private:
  QTemporaryDir dir_;
};

TEST(ExternalProgram, ReportsTheExitCode) {
  LogCapture log;
  int exitCode = -1;
  EXPECT_TRUE(executeExternalProgram("/bin/sh", {"-c", "exit 0"}, 5000, &exitCode));
  EXPECT_EQ(exitCode, 0);
  // A non-zero exit code makes the call fail, yet the code is still handed back.
  EXPECT_FALSE(executeExternalProgram("/bin/sh", {"-c", "exit 3"}, 5000, &exitCode));
  EXPECT_EQ(exitCode, 3);
  EXPECT_TRUE(log.text().contains("CommonCode\\code\\Methods executeExternalProgram /bin/sh exit code 3"));
}

TEST(ExternalProgram, PassesArgumentsWithoutAShell) {
  QTemporaryDir dir;
  const QString target = dir.filePath("a b; touch injected");
  // After -c and the script, sh becomes $0, "x; y" becomes $1 and the target $2. Each argument
  // must arrive whole: split by a shell, the file name would run touch injected.
  EXPECT_TRUE(executeExternalProgram("/bin/sh", {"-c", "printf '%s' \"$1\" > \"$2\"", "sh", "x; y", target}, 5000));
  EXPECT_EQ(readFile(target), QByteArray("x; y"));
  EXPECT_FALSE(QFile::exists(dir.filePath("injected")));
}

TEST(ExternalProgram, ATimeOutIsAFailureAndStopsTheProgram) {
  LogCapture log;
  QElapsedTimer clock;
  clock.start();
  // A value the call would not produce by itself, so finding it unchanged shows that nothing was
  // stored.
  int exitCode = 77;
  EXPECT_FALSE(executeExternalProgram("/bin/sh", {"-c", "sleep 20"}, 200, &exitCode));
  // The program would sleep for 20 seconds; ending well below that shows the 200 ms limit took
  // effect.
  EXPECT_LT(clock.elapsed(), 10000);
  EXPECT_EQ(exitCode, 77);  // no exit code of an unfinished program
  EXPECT_TRUE(log.text().contains("CommonCode\\code\\Methods executeExternalProgram 258"));
}

TEST(ExternalProgram, AMissingProgramIsLogged) {
  LogCapture log;
  EXPECT_FALSE(executeExternalProgram("/no/such/program", {}, 1000));
  EXPECT_TRUE(log.text().contains("CommonCode\\code\\Methods executeExternalProgram "));
}

// Takes the desktop's place for a scheme and records what it was asked to open.
class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  explicit UrlRecorder(const QString& scheme) : scheme_(scheme) {
    // Qt calls the handler by its name, so open has to be a slot of a Q_OBJECT class.
    QDesktopServices::setUrlHandler(scheme_, this, "open");
  }
  // Unregistered here so that Qt keeps no pointer to a destroyed handler.
  ~UrlRecorder() override { QDesktopServices::unsetUrlHandler(scheme_); }
  QList<QUrl> urls;

 public slots:
  void open(const QUrl& url) { urls.append(url); }

 private:
  QString scheme_;
};

TEST(DesktopOpener, MailAndWebAddressesGoToTheDesktop) {
  UrlRecorder mail(QStringLiteral("mailto"));
  UrlRecorder web(QStringLiteral("http"));
  openMailTo(QStringLiteral("biuro@firma.pl"));
  openWebPage(QStringLiteral("www.firma.pl/strona"));
  ASSERT_EQ(mail.urls.size(), 1);
  EXPECT_EQ(mail.urls.at(0).toString(), QStringLiteral("mailto:biuro@firma.pl"));
  ASSERT_EQ(web.urls.size(), 1);
  EXPECT_EQ(web.urls.at(0).toString(), QStringLiteral("http://www.firma.pl/strona"));
}

}  // namespace

#include "Programs_test.moc"
