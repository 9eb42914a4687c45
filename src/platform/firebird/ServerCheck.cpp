/*
 * Tests a server by opening a TCP connection and dropping it at once, blocking the caller
 * meanwhile; no database login is tried.
 */
#include "platform/firebird/ServerCheck.h"

#include <QTcpSocket>

namespace platform {

bool isDatabaseServerReachable(const QString& server, int timeoutMs) {
  const QString name = server.trimmed();
  if (name.isEmpty() || name.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  QString host = name;
  quint16 port = 3050;
  const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
  if (slash > 0) {
    bool ok = false;
    const uint p = name.mid(slash + 1).toUInt(&ok);
    // The range is checked before the cast to 16 bits, where 65537 would become port 1.
    if (!ok || p == 0 || p > 65535) return false;
    host = name.left(slash);
    port = quint16(p);
  }
  QTcpSocket socket;
  socket.connectToHost(host, port);
  const bool connected = socket.waitForConnected(timeoutMs);
  socket.abort();
  return connected;
}

}  // namespace platform
