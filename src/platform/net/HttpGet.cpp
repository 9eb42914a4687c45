/*
 * Performs GET requests whose two public forms differ only in the protocols they allow, for the
 * first address and for redirects alike.
 */
#include "platform/net/HttpGet.h"

#include "platform/net/BlockingCall.h"
#include "platform/net/CurlSupport.h"

namespace platform {

namespace {

// A GET that follows up to five redirects within the protocols.
HttpResponse get(const QString& url, const char* protocols, int timeoutMs, int connectTimeoutMs) {
  const QByteArray address = url.toUtf8();
  HttpResponse response;
  // The work may use these locals from another thread, which holds because the call returns only
  // after it has ended.
  runBlockingCall([&] {
    response = curl::transferHttp(timeoutMs, connectTimeoutMs, [&](CURL* h, curl::List&) {
      curl_easy_setopt(h, CURLOPT_URL, address.constData());
      curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, protocols);
      curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
      curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
    });
  });
  return response;
}

}  // namespace

HttpResponse httpGet(const QString& url, int timeoutMs, int connectTimeoutMs) {
  return get(url, "http,https", timeoutMs, connectTimeoutMs);
}

// A plain http address fails here without a connection: status stays 0 and error holds libcurl's
// text.
HttpResponse httpsGet(const QString& url, int timeoutMs, int connectTimeoutMs) {
  return get(url, "https", timeoutMs, connectTimeoutMs);
}

}  // namespace platform
