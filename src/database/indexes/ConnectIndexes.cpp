/*
 * Runs the two index makers in turn on one connection and log.
 */
#include "database/indexes/ConnectIndexes.h"

#include "database/indexes/ListIndexes.h"
#include "database/indexes/SearchIndex.h"

void makeConnectIndexes(platform::Connection& database, ILogging& log) {
  makeListIndexes(database, log);
  makeSearchIndex(database, log);
}
