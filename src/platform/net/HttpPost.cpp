#include "platform/net/HttpPost.h"

#include "platform/net/BlockingCall.h"
#include "platform/net/CurlSupport.h"

namespace platform {

HttpResponse httpsPost(const HttpPostRequest& request) {
  const QByteArray url = request.url.toUtf8();
  HttpResponse response;
  runBlockingCall([&] {
    response = curl::transferHttp(request.timeoutMs, request.connectTimeoutMs, [&](CURL* h, curl::List& headers) {
      curl_easy_setopt(h, CURLOPT_URL, url.constData());
      // What is posted may be a key: it never travels without TLS, not even after a redirect.
      curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
      curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
      curl_easy_setopt(h, CURLOPT_POST, 1L);
      curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.constData());
      curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      for (const QByteArray& header : request.headers) curl::append(headers, header);
      // libcurl would otherwise add "Expect: 100-continue" to larger bodies.
      curl::append(headers, "Expect:");
    });
  });
  return response;
}

}  // namespace platform
