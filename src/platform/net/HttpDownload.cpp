/*
 * Fetches an HTTPS address into memory or into a file. Both public functions pass their own write
 * callback to download, which runs the transfer through runBlockingCall and checks the size cap
 * before a piece reaches the callback. A callback that returns false ends the transfer, and since
 * libcurl then knows only of a write error, flags kept outside the callbacks let the real reason
 * be put into the response.
 */
#include "platform/net/HttpDownload.h"

#include "platform/net/BlockingCall.h"
#include "platform/net/CurlSupport.h"

#include <QFile>

#include <algorithm>

namespace platform {

namespace {

struct ProgressState {
  const DownloadProgress* report = nullptr;
  // Starts at -1 so that a first report of 0 bytes also counts as a change.
  curl_off_t lastReported = -1;
};

int reportProgress(void* target, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t) {
  auto* state = static_cast<ProgressState*>(target);
  // libcurl calls this often while waiting; only a change is worth telling.
  if (received != state->lastReported) {
    state->lastReported = received;
    (*state->report)(qint64(received), qint64(expected));
  }
  return 0;
}

// One HTTPS GET within the limits, its body handed to write (false stops it).
HttpResponse download(const QString& url, const DownloadLimits& limits, const DownloadProgress& progress,
                      const std::function<bool(const char*, size_t)>& write) {
  const QByteArray address = url.toUtf8();
  HttpResponse response;
  bool tooLarge = false;
  qint64 received = 0;
  ProgressState state{&progress};
  runBlockingCall([&] {
    response = curl::transferHttp(
        limits.timeoutMs, limits.connectTimeoutMs,
        [&](CURL* h, curl::List&) {
          curl_easy_setopt(h, CURLOPT_URL, address.constData());
          curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
          curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "https");
          curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
          curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
          // An announced size over the cap is refused before a byte is read.
          if (limits.maxBytes > 0) curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBytes));
          if (limits.stallTimeoutMs > 0) {
            curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
            // libcurl takes whole seconds and reads 0 as no limit: 30000 ms gives 30, while 500 ms
            // would give 0 and is raised to 1.
            curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, long(std::max(1, limits.stallTimeoutMs / 1000)));
          }
          if (progress) {
            curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
            curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &reportProgress);
            curl_easy_setopt(h, CURLOPT_XFERINFODATA, &state);
          }
        },
        [&](const char* data, size_t size) {
          // A body sent without its size is counted as it comes.
          received += qint64(size);
          if (limits.maxBytes > 0 && received > limits.maxBytes) {
            // With a cap of 1000 bytes, pieces of 600 and 500 bring the count to 1100, so the
            // second is refused whole and not written.
            tooLarge = true;
            return false;
          }
          return write(data, size);
        });
  });
  // A size refused from its announcement leaves tooLarge false and keeps libcurl's own error text.
  if (tooLarge) {
    response.ok = false;
    response.error = QStringLiteral("the answer is larger than %1 bytes").arg(limits.maxBytes);
  }
  return response;
}

}  // namespace

HttpResponse httpsFetch(const QString& url, const DownloadLimits& limits, const DownloadProgress& progress) {
  QByteArray body;
  HttpResponse response = download(url, limits, progress, [&body](const char* data, size_t size) {
    body.append(data, qsizetype(size));
    return true;
  });
  response.body = std::move(body);
  return response;
}

HttpResponse httpsDownloadToFile(const QString& url, const QString& path, const DownloadLimits& limits,
                                 const DownloadProgress& progress) {
  QFile file(path);
  // Truncation comes before the transfer, so the contents of an existing file are lost even when
  // the download fails.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    HttpResponse refused;
    refused.error = file.errorString();
    return refused;
  }
  bool written = true;
  HttpResponse response = download(url, limits, progress, [&](const char* data, size_t size) {
    written = file.write(data, qint64(size)) == qint64(size);
    return written;
  });
  file.close();
  if (!written) {
    response.ok = false;
    response.error = file.errorString();
  }
  // The body of an HTTP error such as 404 has been written like any other, so it goes as well.
  if (!response.ok) file.remove();
  return response;
}

}  // namespace platform
