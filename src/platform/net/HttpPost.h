#pragma once

#include "platform/net/HttpGet.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

struct HttpPostRequest {
  QString url;                // must be https://
  QByteArray body;
  QList<QByteArray> headers;  // whole header lines ("Name: value")
  int timeoutMs = 30000;
  int connectTimeoutMs = 10000;
};

// A POST over HTTPS only (any other scheme fails without a connection, and redirects are
// not followed), with the request's headers added to libcurl's own (Host, Accept,
// Content-Length); certificates are checked. Blocks the caller like httpGet.
HttpResponse httpsPost(const HttpPostRequest& request);

}  // namespace platform
