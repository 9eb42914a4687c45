#pragma once

#include "platform/net/HttpGet.h"

#include <QString>

#include <functional>

namespace platform {

// The limits of a download from a server the program does not control.
struct DownloadLimits {
  qint64 maxBytes = 0;          // a larger body fails the download (0: no cap)
  int connectTimeoutMs = 10000;
  int timeoutMs = 0;            // the whole transfer (0: no limit)
  int stallTimeoutMs = 30000;   // fails when no byte arrived for this long (0: never)
};

// The progress of a download: the bytes received so far and the size the server announced
// (0 while unknown). Called on the thread that runs the transfer, not the caller's.
using DownloadProgress = std::function<void(qint64 received, qint64 expected)>;

// An HTTPS GET, redirects only within HTTPS and certificates checked, whose body is kept
// in memory within the limits. Blocks the caller (the window keeps painting, see
// runBlockingCall).
HttpResponse httpsFetch(const QString& url, const DownloadLimits& limits, const DownloadProgress& progress = {});
// The same GET with the body written into the file, which is made anew; when the download
// fails the file is deleted and the response's body stays empty.
HttpResponse httpsDownloadToFile(const QString& url, const QString& path, const DownloadLimits& limits,
                                 const DownloadProgress& progress = {});

}  // namespace platform
