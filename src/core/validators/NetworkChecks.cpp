/*
 * Answers whether a server can be reached and fetches texts over HTTP or HTTPS. Both downloads go
 * through download, which first normalises the address with addressToUrl, and differ only in how
 * they decode the body. The server check splits off an optional port, then tries a TCP connection
 * inside a blocking call.
 */
#include "core/validators/NetworkChecks.h"

#include "platform/net/BlockingCall.h"
#include "platform/net/HttpGet.h"
#include "platform/net/NetworkState.h"
#include "platform/net/TcpProbe.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace {

constexpr quint16 kFirebirdPort = 3050;
constexpr int kServerCheckTimeoutMs = 4000;

QString addressToUrl(const QString& address, bool httpsOnly) {
  const QString trimmed = address.trimmed();
  const bool http = trimmed.startsWith(QLatin1String("http://"), Qt::CaseInsensitive);
  if (http && httpsOnly) return QString();
  if (http || trimmed.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) return trimmed;
  return (httpsOnly ? QStringLiteral("https://") : QStringLiteral("http://")) + trimmed;
}

platform::HttpResponse download(const QString& address, bool httpsOnly) {
  const QString url = addressToUrl(address, httpsOnly);
  if (url.isEmpty()) return {};
  return httpsOnly ? platform::httpsGet(url) : platform::httpGet(url);
}

QString charsetOf(const QString& contentType) {
  // Accepts the name with or without quotes and stops at a quote, semicolon or space: both
  // charset=utf-8 and charset="utf-8"; give utf-8. Without a match the captured text is empty.
  static const QRegularExpression pattern(QStringLiteral("charset\\s*=\\s*\"?([^\";\\s]+)"),
                                          QRegularExpression::CaseInsensitiveOption);
  return pattern.match(contentType).captured(1);
}

}  // namespace

bool isInternetConnected() { return platform::hasNetworkConnection(); }

bool isHostReachable(const QString& server) {
  const QString text = server.trimmed();
  if (text.isEmpty() || text.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  QString host = text;
  quint16 port = kFirebirdPort;
  // "db1/3051" gives host db1 and port 3051. "db1/", "db1/0" and "db1/70000" fail the port check
  // below, and "/3051" fails the check for an empty host.
  const qsizetype slash = text.indexOf(QLatin1Char('/'));
  if (slash >= 0) {
    host = text.left(slash);
    bool ok = false;
    const uint given = text.mid(slash + 1).toUInt(&ok);
    if (!ok || given == 0 || given > 65535) return false;
    port = static_cast<quint16>(given);
  }
  if (host.isEmpty()) return false;
  bool reachable = false;
  // The lambda writes to a local variable by reference, so this relies on runBlockingCall
  // returning only after the call has ended.
  platform::runBlockingCall([&] { reachable = platform::canConnectTcp(host, port, kServerCheckTimeoutMs); });
  return reachable;
}

QString downloadText(const QString& address, bool httpsOnly) {
  const platform::HttpResponse response = download(address, httpsOnly);
  if (!response.ok) return QString();
  const QString charset = charsetOf(response.contentType);
  if (!charset.isEmpty()) {
    QStringDecoder decoder(charset.toLatin1().constData());
    // A character set name that Qt does not know gives an invalid decoder, and the body is then
    // read as UTF-8.
    if (decoder.isValid()) return decoder.decode(response.body);
  }
  return QString::fromUtf8(response.body);
}

QString downloadUnicodeText(const QString& address, bool httpsOnly) {
  const platform::HttpResponse response = download(address, httpsOnly);
  if (!response.ok) return QString();
  // The byte order is fixed here; the character set named by the response is not consulted.
  QStringDecoder decoder(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless);
  QString text = decoder.decode(response.body);
  // Only a real byte-order mark is dropped, so a body without one loses nothing.
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  return text;
}
