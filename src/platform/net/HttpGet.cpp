#include "platform/net/HttpGet.h"

#include "platform/net/BlockingCall.h"
#include "platform/net/CurlSupport.h"

namespace platform {

namespace {

HttpResponse performGet(const QByteArray& url, const char* protocols, long timeoutMs, long connectTimeoutMs) {
  HttpResponse response;
  curl::Handle curl = curl::newHandle();
  if (!curl) {
    response.error = QStringLiteral("curl_easy_init failed");
    return response;
  }
  CURL* h = curl.get();
  curl_easy_setopt(h, CURLOPT_URL, url.constData());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, protocols);
  curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
  curl::performHttp(h, response, timeoutMs, connectTimeoutMs);
  return response;
}

}  // namespace

HttpResponse httpGet(const QString& url, int timeoutMs, int connectTimeoutMs) {
  HttpResponse response;
  const QByteArray address = url.toUtf8();
  runBlockingCall([&] { response = performGet(address, "http,https", timeoutMs, connectTimeoutMs); });
  return response;
}

HttpResponse httpsGet(const QString& url, int timeoutMs, int connectTimeoutMs) {
  HttpResponse response;
  const QByteArray address = url.toUtf8();
  runBlockingCall([&] { response = performGet(address, "https", timeoutMs, connectTimeoutMs); });
  return response;
}

}  // namespace platform
