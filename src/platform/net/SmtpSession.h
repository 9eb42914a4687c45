#pragma once

#include "platform/net/CurlSupport.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

// How the connection to the mail server is secured: TLS from the first byte (port 465),
// or a plain greeting followed by STARTTLS, which must succeed. Mail never goes unencrypted.
enum class SmtpSecurity { ImplicitTls, StartTls };

struct SmtpServer {
  QString host;
  quint16 port = 0;
  SmtpSecurity security = SmtpSecurity::StartTls;
  QString user;      // the login, sent with AUTH LOGIN
  QString password;  // never logged
  int connectTimeoutMs = 15000;
  int answerTimeoutSeconds = 30;  // for each answer of the server, so a large message may take longer
};

struct SmtpResult {
  bool ok = false;
  bool loginRefused = false;  // the server answered, but refused the login
  QString error;              // libcurl's reason, never holding the password
};

// A libcurl SMTP session for one batch of messages: one easy handle whose connection is
// opened by the first message and reused by the following ones. Blocking; one thread at a
// time (the mail service runs it through runBlockingCall).
class SmtpSession {
 public:
  SmtpSession();
  ~SmtpSession();
  SmtpSession(const SmtpSession&) = delete;
  SmtpSession& operator=(const SmtpSession&) = delete;

  // Connects, secures the connection, authenticates and stops there (libcurl's
  // connect-only), on a connection of its own that is closed afterwards.
  static SmtpResult checkLogin(const SmtpServer& server);

  // Sends one message from the envelope sender to the recipients (each address given
  // bare). freshConnection drops the kept connection first.
  SmtpResult send(const SmtpServer& server, const QString& from, const QStringList& recipients,
                  const QByteArray& message, bool freshConnection);

  // Closes the kept connection (a QUIT when it still stands).
  void close();

 private:
  curl::Handle handle_;
};

// The smtp:// or smtps:// address of a server, or the empty text for a host name that
// cannot stand in an address (blanks, slashes, '@' and the like).
QByteArray smtpUrl(const SmtpServer& server);

}  // namespace platform
