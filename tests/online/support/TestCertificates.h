#pragma once

#include <QString>
#include <QTemporaryDir>

// Certificates for the TLS stand-ins, made by openssl in a temporary folder: a test CA with
// a server certificate it signed (for localhost and 127.0.0.1), and a self-signed server
// certificate that no CA vouches for.
class TestCertificates {
 public:
  TestCertificates();
  bool ok() const { return ok_; }
  QString caFile() const { return dir_.filePath(QStringLiteral("ca.pem")); }
  QString serverCert() const { return dir_.filePath(QStringLiteral("server.pem")); }
  QString serverKey() const { return dir_.filePath(QStringLiteral("server.key")); }
  QString selfSignedCert() const { return dir_.filePath(QStringLiteral("self.pem")); }
  QString selfSignedKey() const { return dir_.filePath(QStringLiteral("self.key")); }

 private:
  bool run(const QStringList& arguments);

  QTemporaryDir dir_;
  bool ok_ = false;
};
