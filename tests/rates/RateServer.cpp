/*
 * Runs a Python web server as a child process and steers it through a temporary folder passed to
 * it on the command line. The constructor reads the port from the server's first output line;
 * later calls write or delete files in that folder, and the request log is read back from it.
 * Paths are appended to the folder as they are, so each must begin with a slash.
 */
#include "RateServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>

namespace {

QString sourceFolder() { return qEnvironmentVariable("TOCARRA_SOURCE_DIR") + QStringLiteral("/tests/rates/"); }

}  // namespace

QByteArray sampleBytes(const QString& sample) {
  QFile file(sourceFolder() + QStringLiteral("samples/") + sample);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

RateServer::RateServer() {
  // The system's Python: the first python3 on the PATH may lack the standard modules.
  process_.start(QStringLiteral("/usr/bin/python3"), {sourceFolder() + QStringLiteral("rate_server.py"), root_.path()});
  if (!process_.waitForStarted(5000)) return;
  // Output may arrive in pieces, so this waits for a whole line. Five seconds without data ends
  // the wait, and unreadable text gives port 0.
  while (!process_.canReadLine() && process_.waitForReadyRead(5000)) {
  }
  port_ = QString::fromLatin1(process_.readLine()).trimmed().toInt();
}

RateServer::~RateServer() {
  // Without a running process the id is 0, and kill(0) would signal the test's own process group.
  if (process_.state() == QProcess::NotRunning) return;
  ::kill(static_cast<pid_t>(process_.processId()), SIGTERM);
  if (!process_.waitForFinished(5000)) {
    ::kill(static_cast<pid_t>(process_.processId()), SIGKILL);
    process_.waitForFinished(5000);
  }
}

QString RateServer::site() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }

void RateServer::put(const QString& path, const QByteArray& bytes) {
  const QString file = root_.path() + path;
  QDir().mkpath(QFileInfo(file).path());
  QFile out(file);
  if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) out.write(bytes);
}

void RateServer::putSample(const QString& path, const QString& sample) { put(path, sampleBytes(sample)); }

void RateServer::redirect(const QString& path, const QString& target) {
  put(path + QStringLiteral(".redirect"), target.toUtf8());
}

void RateServer::silence(const QString& path) { put(path + QStringLiteral(".silent"), QByteArray()); }

void RateServer::remove(const QString& path) { QFile::remove(root_.path() + path); }

QStringList RateServer::requests() const {
  QFile log(root_.path() + QStringLiteral("/requests.log"));
  if (!log.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
