/*
 * Checks host reachability and text downloads against servers on the local machine. Reachability
 * takes a server as host/port and needs a listener there, except for local names. Downloads return
 * the decoded body, and failures come back as an empty string and not as an error.
 */
#include "LocalHttpServer.h"
#include "core/validators/NetworkChecks.h"

#include <gtest/gtest.h>

namespace {

TEST(ServerCheck, LocalNamesPassAtOnce) {
  EXPECT_TRUE(isHostReachable(QString()));
  EXPECT_TRUE(isHostReachable(QStringLiteral("localhost")));
  EXPECT_TRUE(isHostReachable(QStringLiteral("LocalHost")));
}

TEST(ServerCheck, OtherServersMustAcceptOnTheirPort) {
  QTcpServer listening;
  // Port 0 lets the system choose a free port, so parallel runs do not collide.
  ASSERT_TRUE(listening.listen(QHostAddress::LocalHost, 0));
  EXPECT_TRUE(isHostReachable(QStringLiteral("127.0.0.1/%1").arg(listening.serverPort())));

  QTcpServer closed;
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
  // The port is read before close, as a closed server reports 0; afterwards nothing listens on it
  // and the connection is refused.
  const QString closedServer = QStringLiteral("127.0.0.1/%1").arg(closed.serverPort());
  closed.close();
  EXPECT_FALSE(isHostReachable(closedServer));
  EXPECT_FALSE(isHostReachable(QStringLiteral("127.0.0.1/notaport")));
  EXPECT_FALSE(isHostReachable(QStringLiteral("no-such-host.invalid")));
}

TEST(Downloads, TextIsDecodedByItsCharset) {
  LocalHttpServer server("200 OK", "text/plain; charset=windows-1250", "Za\xbf\xf3\xb3\xe6");
  EXPECT_EQ(downloadText(server.address()), QStringLiteral("Zażółć"));
  LocalHttpServer utf8("200 OK", "text/plain", "2017.02 żółw");
  EXPECT_EQ(downloadText(QStringLiteral("http://") + utf8.address()), QStringLiteral("2017.02 żółw"));
}

TEST(Downloads, FailuresGiveTheEmptyText) {
  LocalHttpServer server("404 Not Found", "text/plain", "missing");
  // The body "missing" of the 404 answer must not be returned as if it were the text.
  EXPECT_EQ(downloadText(server.address()), QString());
  EXPECT_EQ(downloadUnicodeText(server.address()), QString());
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
  const QString address = QStringLiteral("127.0.0.1:%1").arg(closed.serverPort());
  closed.close();
  EXPECT_EQ(downloadText(address), QString());
}

TEST(Downloads, UnicodeTextDropsOnlyARealByteOrderMark) {
  // The lengths are explicit because the data contains zeros. Of these 8 bytes the 2-byte mark is
  // dropped and 6 remain, three UTF-16 characters; without a mark all 6 must be kept, or the K
  // would be lost.
  LocalHttpServer withMark("200 OK", "application/octet-stream", QByteArray("\xff\xfe" "K\0e\0y\0", 8));
  EXPECT_EQ(downloadUnicodeText(withMark.address()), QStringLiteral("Key"));
  LocalHttpServer withoutMark("200 OK", "application/octet-stream", QByteArray("K\0e\0y\0", 6));
  EXPECT_EQ(downloadUnicodeText(withoutMark.address()), QStringLiteral("Key"));
  LocalHttpServer empty("200 OK", "application/octet-stream", QByteArray());
  EXPECT_EQ(downloadUnicodeText(empty.address()), QString());
}

}  // namespace
