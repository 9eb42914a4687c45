/*
 * Answers from one atomic value when an override is set, and otherwise from the system's list of
 * network interfaces, where the first usable one settles it.
 */
#include "platform/net/NetworkState.h"

#include <QNetworkInterface>

#include <atomic>

namespace platform {

namespace {

// -1: ask the system; 0 or 1: the fixed answer.
std::atomic<int> overrideState{-1};

}  // namespace

void setNetworkConnectionOverride(std::optional<bool> connected) {
  overrideState.store(connected ? (*connected ? 1 : 0) : -1);
}

bool hasNetworkConnection() {
  // Read once, so that a change from another thread cannot fall between the test and the answer.
  const int fixed = overrideState.load();
  if (fixed >= 0) return fixed == 1;
  const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
  if (interfaces.isEmpty()) return true;  // the system could not tell
  for (const QNetworkInterface& entry : interfaces) {
    const auto flags = entry.flags();
    if (flags.testFlag(QNetworkInterface::IsLoopBack)) continue;
    // A link that is up but has no address yet does not count.
    if (flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning) &&
        !entry.addressEntries().isEmpty()) {
      return true;
    }
  }
  return false;
}

}  // namespace platform
