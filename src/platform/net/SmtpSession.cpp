/*
 * Logs in to a mail server and hands over finished messages through libcurl. smtpUrl checks host
 * and port and builds the address, configure puts it on a handle with the login and TLS rules, and
 * run performs the transfer and translates the outcome. send keeps its handle in the session, so
 * that later messages can use the open connection, while checkLogin works on a handle of its own.
 * Because the kept handle remembers its options, send sets them anew on each call and afterwards
 * clears pointers to its locals.
 */
#include "platform/net/SmtpSession.h"

#include <QUrl>

#include <cstring>

namespace platform {

namespace {

struct Upload {
  const QByteArray* bytes;
  qsizetype offset = 0;
};

// Copies the next chunk and moves the offset; with nothing left it returns 0, which libcurl takes
// as the end. A message of 10000 bytes read into a buffer of 4096 gives 4096, 4096 and 1808.
size_t readUpload(char* buffer, size_t size, size_t count, void* state) {
  auto* upload = static_cast<Upload*>(state);
  const qsizetype left = upload->bytes->size() - upload->offset;
  const qsizetype chunk = std::min<qsizetype>(left, static_cast<qsizetype>(size * count));
  std::memcpy(buffer, upload->bytes->constData() + upload->offset, static_cast<size_t>(chunk));
  upload->offset += chunk;
  return static_cast<size_t>(chunk);
}

// Without a write function libcurl would print what it receives to standard output.
size_t discard(char*, size_t size, size_t count, void*) { return size * count; }

// The options of a connection to the server: address, TLS rules, the login, time-outs.
bool configure(CURL* h, const SmtpServer& server, const QByteArray& url) {
  if (url.isEmpty()) return false;
  curl_easy_setopt(h, CURLOPT_URL, url.constData());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  // Without TLS the connection fails: over smtp the server has to accept STARTTLS before the
  // login.
  curl_easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  curl_easy_setopt(h, CURLOPT_USERNAME, server.user.toUtf8().constData());
  curl_easy_setopt(h, CURLOPT_PASSWORD, server.password.toUtf8().constData());
  curl_easy_setopt(h, CURLOPT_LOGIN_OPTIONS, "AUTH=LOGIN");
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(server.connectTimeoutMs));
  // Each answer is timed, not the whole sending, so a large message may take longer than this.
  curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(server.answerTimeoutSeconds));
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &discard);
  return true;
}

SmtpResult run(CURL* h) {
  char errorBuffer[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
  const CURLcode rc = curl_easy_perform(h);
  // The session's handle outlives this buffer.
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, nullptr);
  SmtpResult result;
  result.ok = rc == CURLE_OK;
  result.loginRefused = rc == CURLE_LOGIN_DENIED;
  if (!result.ok) result.error = curl::errorText(rc, errorBuffer);
  return result;
}

SmtpResult invalidServer(const SmtpServer& server) {
  SmtpResult result;
  result.error = QStringLiteral("invalid mail server \"%1\"").arg(server.host);
  return result;
}

}  // namespace

QByteArray smtpUrl(const SmtpServer& server) {
  const QString host = server.host.trimmed();
  if (host.isEmpty() || server.port == 0) return {};
  QUrl url;
  url.setScheme(server.security == SmtpSecurity::ImplicitTls ? QStringLiteral("smtps") : QStringLiteral("smtp"));
  url.setHost(host, QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty()) return {};
  url.setPort(server.port);
  return url.toEncoded();
}

SmtpSession::SmtpSession() = default;

SmtpSession::~SmtpSession() = default;

SmtpResult SmtpSession::checkLogin(const SmtpServer& server) {
  curl::Handle handle = curl::newHandle();
  if (!handle) return SmtpResult{false, false, QStringLiteral("curl_easy_init failed")};
  if (!configure(handle.get(), server, smtpUrl(server))) return invalidServer(server);
  // Stops after connecting and logging in, with no mail sent; on the session's handle the option
  // would also stop later sends.
  curl_easy_setopt(handle.get(), CURLOPT_CONNECT_ONLY, 1L);
  return run(handle.get());
}

SmtpResult SmtpSession::send(const SmtpServer& server, const QString& from, const QStringList& recipients,
                             const QByteArray& message, bool freshConnection) {
  if (!handle_) handle_ = curl::newHandle();
  if (!handle_) return SmtpResult{false, false, QStringLiteral("curl_easy_init failed")};
  CURL* h = handle_.get();
  if (!configure(h, server, smtpUrl(server))) return invalidServer(server);
  const QByteArray sender = '<' + from.toUtf8() + '>';
  curl_easy_setopt(h, CURLOPT_MAIL_FROM, sender.constData());
  // libcurl does not copy the list, so it has to live until run returns.
  curl::List rcpt;
  for (const QString& recipient : recipients) curl::append(rcpt, '<' + recipient.toUtf8() + '>');
  curl_easy_setopt(h, CURLOPT_MAIL_RCPT, rcpt.get());
  Upload upload{&message};
  curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(h, CURLOPT_READFUNCTION, &readUpload);
  curl_easy_setopt(h, CURLOPT_READDATA, &upload);
  curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(message.size()));
  // Written as 0 too, since a 1 from an earlier call would stay on the handle.
  curl_easy_setopt(h, CURLOPT_FRESH_CONNECT, freshConnection ? 1L : 0L);
  SmtpResult result = run(h);
  // The list and the upload die with this call: libcurl must not keep pointers to them.
  curl_easy_setopt(h, CURLOPT_MAIL_RCPT, nullptr);
  curl_easy_setopt(h, CURLOPT_READDATA, nullptr);
  return result;
}

void SmtpSession::close() { handle_.reset(); }

}  // namespace platform
