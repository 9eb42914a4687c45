#pragma once

class ILogging;

namespace platform {
class Connection;
}

// What the connect sequence makes in a business database that lacks it, before the lists
// open: the list indexes and the texts of the searches. Neither changes a result; the build
// makes them in the tests' copy of the template too, so that a test's connect finds them.
void makeConnectIndexes(platform::Connection& database, ILogging& log);
