#pragma once

#include "online/mail/IMailService.h"
#include "platform/net/SmtpSession.h"

#include <memory>

class MailService final : public IMailService {
 public:
  MailService(ILogging* log, bool showMessages);

  void release() override;
  bool connect(const QString& userEmail, const QString& password, const QString& host, quint16 port) override;
  void disconnect() override;
  bool setMessage(const QString& senderName, const QString& recipients, const QString& subject, const QString& body,
                  bool copyToSender, bool printAfterSend, bool recipientFromDocument) override;
  bool send(const QStringList& paths) override;
  bool send(const QString& path) override;
  bool send(const std::vector<IBasicReport*>& reports, const QString& recipient, const QString& label,
            bool attach) override;
  bool send(IBasicReport& report, const QString& recipient, const QString& label, bool attach) override;
  bool sendDocument(ISendableReport& document, const QString& recipient, const QString& label, bool attach) override;
  bool isValidAddress(const QString& text) override;

  // How long a connection may take to open and the server to give each answer; the
  // defaults (15 s, 30 s) suit a real server.
  void setTimeouts(int connectMs, int answerSeconds);
  // Connected and logged in.
  bool isConnected() const { return connected_; }
  // The TLS mode of the live connection.
  platform::SmtpSecurity security() const { return server_.security; }
  QString subject() const { return subject_; }
  QString body() const { return body_; }
  QString recipients() const { return recipients_; }

  // The template with every placeholder replaced by the document's value, in one pass: a
  // value is inserted as it is, never read again for placeholders. Dates "dd-mm-yyyy";
  // amounts in their shortest form with a decimal comma, a space and the currency text.
  static QString fillPlaceholders(const QString& text, const ISendableReport& document);

  // What the user must set before a connection can be tried: the outgoing server and its
  // port, named as the seller's mail settings name them and with the way to them; empty
  // when both are there.
  static QString missingServerSettings(const QString& host, quint16 port);

 private:
  ~MailService() override;
  // The login check of connect: this mode, then the other one.
  bool login();
  void logError(const char* method, const QString& text);

  ILogging* logging_;
  std::unique_ptr<platform::SmtpSession> smtp_;
  platform::SmtpServer server_;
  bool connected_ = false;
  QString senderName_;
  QString recipients_;
  QString subjectTemplate_;
  QString subject_;
  QString bodyTemplate_;
  QString body_;
  bool showMessages_;
  bool copyToSender_ = false;
  bool printAfterSend_ = false;
  bool recipientFromDocument_ = false;
};
