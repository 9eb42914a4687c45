#pragma once

#include <curl/curl.h>

#include <QString>

#include <functional>
#include <memory>

// What every libcurl transfer of the program shares: one global initialisation, an owned
// easy handle, and the TLS rules (certificates and host names checked, against the trusted
// CA file when one is set). For the files of this folder only.
namespace platform {
struct HttpResponse;
}

namespace platform::curl {

struct HandleDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
using Handle = std::unique_ptr<CURL, HandleDeleter>;

struct ListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using List = std::unique_ptr<curl_slist, ListDeleter>;

// A new easy handle (null when libcurl cannot make one), with signals off and the TLS
// rules applied.
Handle newHandle();
// Appends a line to a list, keeping the list when libcurl cannot grow it.
void append(List& list, const QByteArray& line);
// The error buffer's text, or libcurl's text for the code when the buffer is empty.
QString errorText(CURLcode code, const char* buffer);
// Takes the pieces of a response body as they arrive; false stops the transfer.
using BodySink = std::function<bool(const char* data, size_t size)>;

// One HTTP transfer on a new handle: configure sets its address, method and options and
// may add header lines; then it runs with the two time-outs (a total time-out of 0 sets
// none). The response holds body, status, content type and the verdict (only a 2xx answer
// counts as success). With a sink the body goes to the sink instead of the response.
HttpResponse transferHttp(long timeoutMs, long connectTimeoutMs, const std::function<void(CURL*, List&)>& configure,
                          const BodySink& sink = {});

}  // namespace platform::curl
