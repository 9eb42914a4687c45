#pragma once

#include <QString>

namespace platform {

// Whether a database server answers: "localhost" (any letter case) and an empty name
// answer at once (the embedded engine needs no server); any other name must accept a TCP
// connection on its port (3050, or the port of a "host/port" name) within the time-out.
bool isDatabaseServerReachable(const QString& server, int timeoutMs = 4000);

}  // namespace platform
