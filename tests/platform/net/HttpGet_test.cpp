/*
 * Checks httpGet and canConnectTcp against servers on the loopback address, so no outside network
 * is needed for an answer. Plain HTTP answers come from LocalHttpServer within the test's own
 * process, while the certificate test starts openssl as a separate process and is skipped when
 * that server does not come up. Failures are expected as results with ok false, not as exceptions.
 */
#include "LocalHttpServer.h"
#include "platform/net/HttpGet.h"
#include "platform/net/TcpProbe.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

TEST(HttpGet, ReturnsBodyStatusAndContentType) {
  LocalHttpServer server("200 OK", "text/plain; charset=windows-1250", "abc");
  const platform::HttpResponse response = platform::httpGet(QStringLiteral("http://") + server.address() + "/x");
  EXPECT_TRUE(response.ok) << response.error.toStdString();
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, QByteArray("abc"));
  EXPECT_EQ(response.contentType, QStringLiteral("text/plain; charset=windows-1250"));
}

TEST(HttpGet, AnErrorStatusIsAFailure) {
  LocalHttpServer server("503 Service Unavailable", "text/plain", "busy");
  const platform::HttpResponse response = platform::httpGet(QStringLiteral("http://") + server.address());
  EXPECT_FALSE(response.ok);
  // The status is kept on failure, so a caller can tell a server's refusal from no answer at all,
  // where it is 0.
  EXPECT_EQ(response.status, 503);
}

TEST(HttpGet, GivesUpAfterItsTimeOut) {
  LocalHttpServer server("200 OK", "text/plain", "late", /*silent=*/true);
  QElapsedTimer clock;
  clock.start();
  const platform::HttpResponse response = platform::httpGet(QStringLiteral("http://") + server.address(), 300);
  EXPECT_FALSE(response.ok);
  // The silent server counts a request once its headers are complete, so 1 shows that the
  // connection worked and the failure came from the wait of 300 ms. The 5000 below leaves room for
  // a slow machine.
  EXPECT_EQ(server.requests(), 1);
  EXPECT_LT(clock.elapsed(), 5000);
}

TEST(HttpGet, RefusesOtherSchemes) {
  EXPECT_FALSE(platform::httpGet(QStringLiteral("file:///etc/passwd")).ok);
}

TEST(TcpProbe, ConnectsOnlyToAListeningPort) {
  QTcpServer listening;
  ASSERT_TRUE(listening.listen(QHostAddress::LocalHost, 0));
  EXPECT_TRUE(platform::canConnectTcp(QStringLiteral("127.0.0.1"), listening.serverPort(), 4000));

  // Listening on port 0 lets the system pick a free port; closing the listener then leaves a known
  // number that nothing should be listening on.
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
  const quint16 freePort = closed.serverPort();
  closed.close();
  EXPECT_FALSE(platform::canConnectTcp(QStringLiteral("127.0.0.1"), freePort, 4000));
}

// The top-level name .invalid is reserved and never resolves, so the failure comes from the lookup
// and not from the port.
TEST(TcpProbe, AnUnresolvableNameFails) {
  EXPECT_FALSE(platform::canConnectTcp(QStringLiteral("no-such-host.invalid"), 3050, 4000));
}

}  // namespace

namespace {

// An HTTPS server with a self-signed certificate (openssl s_server), stopped by its pid.
class SelfSignedHttpsServer {
 public:
  // Each early return leaves ready_ false, which the test takes as a reason to skip.
  SelfSignedHttpsServer() {
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty()) return;
    const QString key = dir_.filePath("key.pem");
    const QString cert = dir_.filePath("cert.pem");
    if (QProcess::execute(openssl, {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                                    "-nodes", "-subj", "/CN=127.0.0.1", "-days", "1", "-keyout", key, "-out", cert}) != 0) {
      return;
    }
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) return;
    port_ = probe.serverPort();
    // The port must be released before s_server can bind it.
    probe.close();
    server_.setProgram(openssl);
    server_.setArguments({"s_server", "-quiet", "-www", "-accept", QStringLiteral("127.0.0.1:%1").arg(port_), "-cert",
                          cert, "-key", key});
    server_.setStandardOutputFile(QProcess::nullDevice());
    server_.setStandardErrorFile(QProcess::nullDevice());
    server_.start();
    // A started process is not yet a listening one, so the port is tried up to 50 times, at most
    // 100 ms each with 50 ms between: about 7.5 seconds in all.
    for (int i = 0; i < 50 && !ready_; ++i) {
      ready_ = platform::canConnectTcp(QStringLiteral("127.0.0.1"), port_, 100);
      if (!ready_) QThread::msleep(50);
    }
  }
  ~SelfSignedHttpsServer() {
    if (server_.state() != QProcess::NotRunning) {
      server_.kill();
      // Waits for the killed process to go before the members are destroyed, among them the
      // directory with its key and certificate.
      server_.waitForFinished(3000);
    }
  }
  bool ready() const { return ready_; }
  QString url() const { return QStringLiteral("https://127.0.0.1:%1/").arg(port_); }

 private:
  QTemporaryDir dir_;
  QProcess server_;
  quint16 port_ = 0;
  bool ready_ = false;
};

TEST(HttpGet, RefusesAnUntrustedCertificate) {
  SelfSignedHttpsServer server;
  if (!server.ready()) GTEST_SKIP() << "openssl s_server is not available";
  const platform::HttpResponse response = platform::httpGet(server.url(), 5000);
  EXPECT_FALSE(response.ok);
  // No HTTP status was received, so the request failed at the certificate and not on an answer.
  EXPECT_EQ(response.status, 0);
  EXPECT_FALSE(response.error.isEmpty());
}

}  // namespace
