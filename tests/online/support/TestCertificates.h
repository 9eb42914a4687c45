#pragma once

#include <QString>
#include <QTemporaryDir>

// Certificates for the TLS stand-ins, made by openssl in a temporary folder: a test CA with
// a server certificate it signed (for localhost, 127.0.0.1 and the process's own loopback
// address), and a self-signed server certificate that no CA vouches for.
class TestCertificates {
 public:
  TestCertificates();
  bool ok() const { return ok_; }
  QString caFile() const { return dir_.filePath(QStringLiteral("ca.pem")); }
  QString serverCert() const { return dir_.filePath(QStringLiteral("server.pem")); }
  QString serverKey() const { return dir_.filePath(QStringLiteral("server.key")); }
  QString selfSignedCert() const { return dir_.filePath(QStringLiteral("self.pem")); }
  QString selfSignedKey() const { return dir_.filePath(QStringLiteral("self.key")); }
  // A loopback address of this process alone (127.x.y.1 from its pid), for a stand-in that
  // must take a fixed port without meeting another test run's stand-in there.
  static QString ownLoopbackAddress();

 private:
  bool run(const QStringList& arguments);

  QTemporaryDir dir_;
  bool ok_ = false;
};
