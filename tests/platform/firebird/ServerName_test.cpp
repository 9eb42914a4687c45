/*
 * Checks that a server name is sorted into the embedded engine, a server on this machine, or one
 * elsewhere. Both functions are asked about each row, so the two answers are pinned together.
 */
#include "platform/firebird/ServerName.h"

#include <QHostInfo>

#include <gtest/gtest.h>

using platform::isEmbeddedServer;
using platform::isServerOnThisMachine;

namespace {

struct Case {
  QString server;
  bool embedded;
  bool serverHere;
};

// One rule for every caller: the connection, the server check and the repair.
TEST(ServerName, TheEmbeddedEngineAndAServerOnThisMachineAreToldApart) {
  // The port decides for localhost: alone, in any of these letter cases or with spaces around it,
  // it means the embedded engine, but with /3050 it means a server here.
  const Case cases[] = {
      {QString(), true, false},
      {QStringLiteral("localhost"), true, false},
      {QStringLiteral("LocalHost"), true, false},
      {QStringLiteral(" LOCALHOST "), true, false},
      {QStringLiteral("localhost/3050"), false, true},
      {QStringLiteral("127.0.0.1"), false, true},
      {QStringLiteral("127.0.0.1/3051"), false, true},
      {QStringLiteral("::1"), false, true},
      {QHostInfo::localHostName().toUpper(), false, true},
      {QStringLiteral("serwer.firma.pl"), false, false},
      {QStringLiteral("192.0.2.7/3050"), false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isEmbeddedServer(c.server), c.embedded) << c.server.toStdString();
    EXPECT_EQ(isServerOnThisMachine(c.server), c.serverHere) << c.server.toStdString();
  }
}

}  // namespace
