/*
 * Blocks the calling thread while a socket tries to connect, then drops it without sending
 * anything.
 */
#include "platform/net/TcpProbe.h"

#include <QTcpSocket>

namespace platform {

bool canConnectTcp(const QString& host, quint16 port, int timeoutMs) {
  QTcpSocket socket;
  socket.connectToHost(host, port);
  const bool connected = socket.waitForConnected(timeoutMs);
  socket.abort();
  return connected;
}

}  // namespace platform
