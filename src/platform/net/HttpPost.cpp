#include "platform/net/HttpPost.h"

#include "platform/net/BlockingCall.h"
#include "platform/net/CurlSupport.h"

namespace platform {

namespace {

HttpResponse performPost(const HttpPostRequest& request) {
  HttpResponse response;
  curl::Handle curl = curl::newHandle();
  if (!curl) {
    response.error = QStringLiteral("curl_easy_init failed");
    return response;
  }
  CURL* h = curl.get();
  const QByteArray url = request.url.toUtf8();
  curl_easy_setopt(h, CURLOPT_URL, url.constData());
  // What is posted may be a key: it never travels without TLS, not even after a redirect.
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(h, CURLOPT_POST, 1L);
  curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.constData());
  curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  curl::List headers;
  for (const QByteArray& header : request.headers) curl::append(headers, header);
  // libcurl would otherwise add "Expect: 100-continue" to larger bodies.
  curl::append(headers, "Expect:");
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
  curl::performHttp(h, response, request.timeoutMs, request.connectTimeoutMs);
  return response;
}

}  // namespace

HttpResponse httpsPost(const HttpPostRequest& request) {
  HttpResponse response;
  runBlockingCall([&] { response = performPost(request); });
  return response;
}

}  // namespace platform
