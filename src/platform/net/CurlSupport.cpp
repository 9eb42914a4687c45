/*
 * Runs HTTP transfers on libcurl easy handles that live for one call each. transferHttp takes a
 * handle from newHandle, lets the caller's configure set it up, adds the header list, time-outs
 * and body target itself, and turns libcurl's code and the HTTP status into one response. The path
 * of the trusted CA file is shared state: a mutex guards it, and newHandle reads it once per
 * handle, so a change reaches later transfers but not one already running.
 */
#include "platform/net/CurlSupport.h"

#include "platform/net/HttpGet.h"
#include "platform/net/TlsTrust.h"

#include <QFile>

#include <mutex>

namespace platform {

namespace {

std::mutex& trustMutex() {
  static std::mutex mutex;
  return mutex;
}

QString& trustedCa() {
  static QString path;
  return path;
}

}  // namespace

void setTrustedCaFile(const QString& path) {
  const std::lock_guard<std::mutex> lock(trustMutex());
  trustedCa() = path;
}

QString trustedCaFile() {
  const std::lock_guard<std::mutex> lock(trustMutex());
  return trustedCa();
}

namespace curl {

Handle newHandle() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  Handle handle(curl_easy_init());
  if (!handle) return handle;
  CURL* h = handle.get();
  // Transfers may run on worker threads, where a signal-based time-out of name lookups could
  // disturb the whole process.
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  const QString ca = trustedCaFile();
  if (!ca.isEmpty()) {
    // Only this file: the system's store is not consulted besides it.
    curl_easy_setopt(h, CURLOPT_CAINFO, QFile::encodeName(ca).constData());
    curl_easy_setopt(h, CURLOPT_CAPATH, nullptr);
  }
  return handle;
}

void append(List& list, const QByteArray& line) {
  curl_slist* grown = curl_slist_append(list.get(), line.constData());
  if (grown == nullptr) return;
  (void)list.release();
  // For a list that is not empty, grown is the same first node; without the release above, reset
  // would free the list it was just given.
  list.reset(grown);
}

QString errorText(CURLcode code, const char* buffer) {
  return QString::fromUtf8(buffer != nullptr && buffer[0] != '\0' ? buffer : curl_easy_strerror(code));
}

namespace {

size_t appendBody(char* data, size_t size, size_t count, void* target) {
  static_cast<QByteArray*>(target)->append(data, static_cast<qsizetype>(size * count));
  return size * count;
}

size_t passToSink(char* data, size_t size, size_t count, void* target) {
  // A short count tells libcurl to stop with a write error.
  return (*static_cast<const BodySink*>(target))(data, size * count) ? size * count : 0;
}

}  // namespace

HttpResponse transferHttp(long timeoutMs, long connectTimeoutMs, const std::function<void(CURL*, List&)>& configure,
                          const BodySink& sink) {
  HttpResponse response;
  Handle handle = newHandle();
  if (!handle) {
    response.error = QStringLiteral("curl_easy_init failed");
    return response;
  }
  CURL* h = handle.get();
  List headers;
  // configure runs first, so the time-outs, error buffer and body target set below override
  // whatever it chose for them.
  configure(h, headers);
  if (headers) curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
  char errorBuffer[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs);
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
  if (sink) {
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &passToSink);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
  } else {
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &appendBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &response.body);
  }

  const CURLcode rc = curl_easy_perform(h);
  // Read even after a failure: a transfer that breaks off after the status line keeps its status
  // with ok false.
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.status);
  char* contentType = nullptr;
  if (curl_easy_getinfo(h, CURLINFO_CONTENT_TYPE, &contentType) == CURLE_OK && contentType != nullptr) {
    response.contentType = QString::fromLatin1(contentType);
  }
  if (rc != CURLE_OK) {
    response.error = errorText(rc, errorBuffer);
  } else if (response.status < 200 || response.status > 299) {
    // libcurl reports success for a completed 404; it ends here as "HTTP 404" with ok false.
    response.error = QStringLiteral("HTTP %1").arg(response.status);
  } else {
    response.ok = true;
  }
  // The buffer goes before the handle does.
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, nullptr);
  return response;
}

}  // namespace curl

}  // namespace platform
