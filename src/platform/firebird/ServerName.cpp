/*
 * Classifies a server name by its text and this machine's own names and addresses;
 * isServerOnThisMachine first rules out what isEmbeddedServer accepts, then compares the host
 * before the slash.
 */
#include "platform/firebird/ServerName.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>

namespace platform {

bool isEmbeddedServer(const QString& server) {
  const QString name = server.trimmed();
  return name.isEmpty() || name.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0;
}

bool isServerOnThisMachine(const QString& server) {
  if (isEmbeddedServer(server)) return false;
  const QString host = server.trimmed().section(QLatin1Char('/'), 0, 0);
  // Reached only with a slash, as in "localhost/3050"; the bare name has already returned as
  // embedded.
  if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  if (host.compare(QHostInfo::localHostName(), Qt::CaseInsensitive) == 0) return true;
  const QHostAddress address(host);
  if (address.isNull()) return false;
  if (address.isLoopback()) return true;
  for (const QHostAddress& own : QNetworkInterface::allAddresses())
    if (own.isEqual(address, QHostAddress::TolerantConversion)) return true;
  return false;
}

}  // namespace platform
