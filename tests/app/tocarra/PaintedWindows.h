#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>

// When the program's windows are up, as Qt's own painting log tells it: a top-level window
// is flushed to the screen only once it is shown and an event loop runs (the program's log
// says neither). The program runs with that log category switched on; the rest of its
// standard error is passed on to the test's, as a forwarded channel would be.
class PaintedWindows {
 public:
  // Prepares the process before it starts (adding to an environment given it before).
  static void reportPainting(QProcess& program) {
    QProcessEnvironment environment = program.processEnvironment();
    if (environment.isEmpty()) environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.widgets.painting=true"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::SeparateChannels);
  }

  // Waits until a top-level window of the class ("TFormMain") has been flushed; false when
  // the program ends or the time runs out first.
  bool waitUntilPainted(QProcess& program, const char* windowClass, int timeoutMs = 60000) {
    const QByteArray mark = QByteArray(" of ") + windowClass + '(';
    QDeadlineTimer deadline(timeoutMs);
    while (true) {
      if (take(program, mark)) return true;
      if (program.state() != QProcess::Running || deadline.hasExpired()) return false;
      program.waitForReadyRead(static_cast<int>(qMin<qint64>(deadline.remainingTime(), 1000)));
    }
  }

  // Passes on what is left of the program's standard error (call before it is gone).
  void drain(QProcess& program) { take(program, {}); }

 private:
  // Reads the lines written so far; whether one tells of a flush of the mark's window.
  bool take(QProcess& program, const QByteArray& mark) {
    pending_ += program.readAllStandardError();
    bool found = false;
    qsizetype end;
    while ((end = pending_.indexOf('\n')) >= 0) {
      const QByteArray line = pending_.left(end + 1);
      pending_.remove(0, end + 1);
      if (line.startsWith("qt.widgets.painting: ")) {
        found = found || (!mark.isEmpty() && line.startsWith("qt.widgets.painting: Flushing ") && line.contains(mark));
      } else {
        std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
      }
    }
    return found;
  }

  QByteArray pending_;
};
