#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

struct HttpResponse {
  bool ok = false;         // transferred and answered with a 2xx status
  long status = 0;         // the HTTP status, 0 when no answer came
  QByteArray body;
  QString contentType;     // the Content-Type header, empty when none
  QString error;           // why it failed, empty on success
};

// An HTTP(S) GET through libcurl with a connect and a total time-out, following up to
// five redirects within http and https; certificates are checked. Blocks the caller
// (see runBlockingCall for the user-interface thread).
HttpResponse httpGet(const QString& url, int timeoutMs = 30000, int connectTimeoutMs = 10000);
// The same over HTTPS only, redirects included: for answers that carry a secret.
HttpResponse httpsGet(const QString& url, int timeoutMs = 30000, int connectTimeoutMs = 10000);

}  // namespace platform
