#include "platform/net/HttpGet.h"

#include "platform/net/BlockingCall.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace platform {

namespace {

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t appendBody(char* data, size_t size, size_t count, void* target) {
  static_cast<QByteArray*>(target)->append(data, static_cast<qsizetype>(size * count));
  return size * count;
}

struct CurlDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

HttpResponse performGet(const QByteArray& url, long timeoutMs, long connectTimeoutMs) {
  HttpResponse response;
  initCurlOnce();
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) {
    response.error = QStringLiteral("curl_easy_init failed");
    return response;
  }
  char errorText[CURL_ERROR_SIZE] = {};
  CURL* h = curl.get();
  curl_easy_setopt(h, CURLOPT_URL, url.constData());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &appendBody);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &response.body);

  const CURLcode rc = curl_easy_perform(h);
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.status);
  char* contentType = nullptr;
  if (curl_easy_getinfo(h, CURLINFO_CONTENT_TYPE, &contentType) == CURLE_OK && contentType != nullptr) {
    response.contentType = QString::fromLatin1(contentType);
  }
  if (rc != CURLE_OK) {
    response.error = QString::fromUtf8(errorText[0] != '\0' ? errorText : curl_easy_strerror(rc));
  } else if (response.status < 200 || response.status > 299) {
    response.error = QStringLiteral("HTTP %1").arg(response.status);
  } else {
    response.ok = true;
  }
  return response;
}

}  // namespace

HttpResponse httpGet(const QString& url, int timeoutMs, int connectTimeoutMs) {
  HttpResponse response;
  const QByteArray address = url.toUtf8();
  runBlockingCall([&] { response = performGet(address, timeoutMs, connectTimeoutMs); });
  return response;
}

}  // namespace platform
