#include "platform/net/NetworkState.h"

#include <QNetworkInterface>

namespace platform {

bool hasNetworkConnection() {
  const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
  if (interfaces.isEmpty()) return true;  // the system could not tell
  for (const QNetworkInterface& entry : interfaces) {
    const auto flags = entry.flags();
    if (flags.testFlag(QNetworkInterface::IsLoopBack)) continue;
    if (flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning) &&
        !entry.addressEntries().isEmpty()) {
      return true;
    }
  }
  return false;
}

}  // namespace platform
