#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// The stand-in web server of the rate tests (rate_server.py): a separate process on
// 127.0.0.1 serving the files of its own temporary folder by path, started here and
// stopped by its pid. Beside a path, "<path>.redirect" answers a redirect to the address
// it holds and "<path>.silent" never answers.
class RateServer {
 public:
  RateServer();
  ~RateServer();
  RateServer(const RateServer&) = delete;
  RateServer& operator=(const RateServer&) = delete;

  bool isRunning() const { return port_ != 0; }
  // "http://127.0.0.1:<port>"
  QString site() const;
  // Puts a file at the path (below the folder served); its folders are made.
  void put(const QString& path, const QByteArray& bytes);
  // Puts one of the samples of tests/rates/samples at the path.
  void putSample(const QString& path, const QString& sample);
  void redirect(const QString& path, const QString& target);
  void silence(const QString& path);
  void remove(const QString& path);
  // The paths asked for so far, in order.
  QStringList requests() const;

 private:
  QTemporaryDir root_;
  QProcess process_;
  int port_ = 0;
};

// The bytes of a sample of tests/rates/samples.
QByteArray sampleBytes(const QString& sample);
