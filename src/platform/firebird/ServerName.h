#pragma once

#include <QString>

namespace platform {

// The one rule for the server part of a database name ("server:path"): no server, or
// "localhost" in any letter case (blanks around it do not count), opens the file directly
// with the embedded engine of this process; any other name goes through a Firebird
// server, "host/port" naming the port.
bool isEmbeddedServer(const QString& server);

// A Firebird server on this machine: a loopback address, this machine's host name or one
// of its own addresses, with or without a port. False for the embedded engine, which is
// no server, and for every other host (no name is looked up).
bool isServerOnThisMachine(const QString& server);

}  // namespace platform
