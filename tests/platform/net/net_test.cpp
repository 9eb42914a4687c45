/*
 * Checks that httpGet reports the body, status and content type of an answer and fails on an error
 * status, a silent server or a file URL, and that canConnectTcp tells a listening port from a
 * closed one. The servers listen on ports picked by the system, so tests running side by side do
 * not compete for a fixed number.
 */
#include "LocalHttpServer.h"
#include "platform/net/HttpGet.h"
#include "platform/net/TcpProbe.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

TEST(HttpGet, ReturnsBodyStatusAndContentType) {
  LocalHttpServer server("200 OK", "text/plain; charset=windows-1250", "abc");
  const platform::HttpResponse response = platform::httpGet(QStringLiteral("http://") + server.address() + "/x");
  EXPECT_TRUE(response.ok) << response.error.toStdString();
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, QByteArray("abc"));
  // The header's value comes back whole, charset included, so a caller can still decode the body
  // by it.
  EXPECT_EQ(response.contentType, QStringLiteral("text/plain; charset=windows-1250"));
}

TEST(HttpGet, AnErrorStatusIsAFailure) {
  LocalHttpServer server("503 Service Unavailable", "text/plain", "busy");
  const platform::HttpResponse response = platform::httpGet(QStringLiteral("http://") + server.address());
  EXPECT_FALSE(response.ok);
  EXPECT_EQ(response.status, 503);
}

TEST(HttpGet, GivesUpAfterItsTimeOut) {
  LocalHttpServer server("200 OK", "text/plain", "late", /*silent=*/true);
  QElapsedTimer clock;
  clock.start();
  const platform::HttpResponse response = platform::httpGet(QStringLiteral("http://") + server.address(), 300);
  EXPECT_FALSE(response.ok);
  // Rules out a failure before the request arrived: the server got it whole and withheld the
  // answer.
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

  QTcpServer closed;
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
  // The number is read while the server still listens, as serverPort() gives 0 after close().
  const quint16 freePort = closed.serverPort();
  closed.close();
  EXPECT_FALSE(platform::canConnectTcp(QStringLiteral("127.0.0.1"), freePort, 4000));
}

TEST(TcpProbe, AnUnresolvableNameFails) {
  EXPECT_FALSE(platform::canConnectTcp(QStringLiteral("no-such-host.invalid"), 3050, 4000));
}

}  // namespace
