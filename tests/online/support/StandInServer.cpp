/*
 * Starts a Python script as a child process and blocks until it reports that it is listening, then
 * ends it with signals. Construction never throws on a failed start; it only leaves ready() false,
 * so tests check that before using the port.
 */
#include "StandInServer.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QThread>

#include <csignal>
#include <sys/types.h>

StandInServer::StandInServer(const QString& script, const QStringList& arguments, quint16 port)
    : port_(port != 0 ? port : freePort()) {
  // The system's Python holds the Debian modules (aiosmtpd); another one on PATH may not.
  process_.setProgram(QStringLiteral("/usr/bin/python3"));
  process_.setArguments(QStringList{scriptPath(script), QStringLiteral("--port"), QString::number(port_)} + arguments);
  process_.start();
  if (!process_.waitForStarted(5000)) return;
  QElapsedTimer clock;
  clock.start();
  QByteArray output;
  // Gives up after about 10 seconds, or at once if the script exits. Output is accumulated because
  // "READY" may arrive split over two reads.
  while (clock.elapsed() < 10000 && process_.state() == QProcess::Running) {
    process_.waitForReadyRead(100);
    output += process_.readAllStandardOutput();
    if (output.contains("READY")) {
      ready_ = true;
      return;
    }
  }
}

StandInServer::~StandInServer() { stop(); }

// Reading drains the buffer, so a second call returns only what came since.
QString StandInServer::errors() { return QString::fromUtf8(process_.readAllStandardError()); }

void StandInServer::stop() {
  // Makes stop() harmless to repeat, as the destructor calls it again after an explicit stop.
  if (process_.state() == QProcess::NotRunning) return;
  // Kept in a variable because processId() returns 0 once the process has ended.
  const qint64 pid = process_.processId();
  if (pid > 0) ::kill(static_cast<pid_t>(pid), SIGTERM);
  if (!process_.waitForFinished(3000) && pid > 0) {
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    process_.waitForFinished(3000);
  }
}

QString StandInServer::scriptPath(const QString& name) {
  return qEnvironmentVariable("TOCARRA_SOURCE_DIR") + QStringLiteral("/tests/online/support/") + name;
}

// Port 0 lets the system choose. The probe is closed before returning, or the script could not
// bind the port.
quint16 StandInServer::freePort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  const quint16 port = probe.serverPort();
  probe.close();
  return port;
}
