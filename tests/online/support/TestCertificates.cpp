/*
 * Drives openssl to make a test CA, a server certificate signed by it and a self-signed one, all
 * in a temporary folder. Both server certificates carry the same names, so they differ in who
 * vouches for them and not in the hosts they fit.
 */
#include "TestCertificates.h"

#include <QFile>
#include <QCoreApplication>
#include <QProcess>

namespace {

QString serverNames() {
  return QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1,IP:") + TestCertificates::ownLoopbackAddress();
}

}  // namespace

QString TestCertificates::ownLoopbackAddress() {
  const qint64 pid = QCoreApplication::applicationPid();
  return QStringLiteral("127.%1.%2.1").arg(pid % 250 + 1).arg(pid / 250 % 250 + 1);
}

bool TestCertificates::run(const QStringList& arguments) {
  QProcess openssl;
  openssl.setWorkingDirectory(dir_.path());
  openssl.start(QStringLiteral("openssl"), arguments);
  return openssl.waitForFinished(20000) && openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0;
}

TestCertificates::TestCertificates() {
  const QStringList ecKey = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                             QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
  QFile extensions(dir_.filePath(QStringLiteral("server.ext")));
  if (!extensions.open(QIODevice::WriteOnly)) return;
  extensions.write(serverNames().toLatin1() + "\n");
  // Closed here so that the names are on disk before openssl reads the file.
  extensions.close();
  // The order is fixed: signing server.csr needs the CA's key and certificate from the first step.
  ok_ = run(QStringList{"req", "-x509"} + ecKey +
            QStringList{"-keyout", "ca.key", "-out", "ca.pem", "-days", "2", "-subj", "/CN=Tocarra Test CA"}) &&
        run(QStringList{"req"} + ecKey +
            QStringList{"-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=localhost"}) &&
        run({"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial", "-out",
             "server.pem", "-days", "2", "-extfile", "server.ext"}) &&
        run(QStringList{"req", "-x509"} + ecKey +
            QStringList{"-keyout", "self.key", "-out", "self.pem", "-days", "2", "-subj", "/CN=localhost", "-addext",
                        serverNames()});
}
