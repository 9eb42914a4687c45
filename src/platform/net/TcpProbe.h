#pragma once

#include <QString>

namespace platform {

// True when a TCP connection to the host and port opens within the time-out (name
// resolution included). The connection is closed at once.
bool canConnectTcp(const QString& host, quint16 port, int timeoutMs);

}  // namespace platform
