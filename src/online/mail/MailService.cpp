/*
 * Logs in to an SMTP server, keeps the session, and sends the stored message with files or with
 * reports turned into PDFs. A successful connect must come before any send, and setMessage
 * supplies the recipients and templates. The overloads for a path, a report and a document all end
 * in the send that takes a list of paths, which composes and transmits the mail. Network work goes
 * through runBlockingCall, and the outcome is kept in the connected flag and the server settings
 * that later sends use.
 */
#include "online/mail/MailService.h"

#include "core/convert/Converter.h"
#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "core/utils/Methods.h"
#include "core/validators/NetworkChecks.h"
#include "core/validators/Validators.h"
#include "documents/base/ISendableReport.h"
#include "platform/net/BlockingCall.h"
#include "platform/net/MimeMail.h"
#include "platform/text/Formats.h"
#include "platform/text/ErrorText.h"
#include "platform/text/TextCharacters.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The port alone picks the first security mode; login falls back to the other one.
constexpr quint16 kImplicitTlsPort = 465;

platform::SmtpSecurity otherMode(platform::SmtpSecurity mode) {
  return mode == platform::SmtpSecurity::ImplicitTls ? platform::SmtpSecurity::StartTls
                                                     : platform::SmtpSecurity::ImplicitTls;
}

QString amountText(double value, const QString& currency) {
  return platform::formatFloat(value) + QLatin1Char(' ') + currency;
}

// Empty paths are passed over, and a file already gone is no error.
void deleteFiles(const QStringList& paths) {
  for (const QString& path : paths) {
    if (!path.isEmpty()) deleteFileIfExists(path);
  }
}

}  // namespace

MailService::MailService(ILogging* log, bool showMessages)
    : logging_(log != nullptr ? log : &getLogging()), showMessages_(showMessages) {}

// The session is closed while the object is still whole, since disconnect may log through it.
MailService::~MailService() {
  if (smtp_) disconnect();
}

void MailService::release() { delete this; }

void MailService::setTimeouts(int connectMs, int answerSeconds) {
  server_.connectTimeoutMs = connectMs;
  server_.answerTimeoutSeconds = answerSeconds;
}

void MailService::logError(const char* method, const QString& text) {
  logging_->error(QStringLiteral("CommonCode\\class\\MailService\\MailService MailService::") +
                  QString::fromLatin1(method) + QLatin1Char(' ') + text);
}

bool MailService::isValidAddress(const QString& text) {
  // A text of blanks is as empty as an empty one.
  return !text.trimmed().isEmpty() && isValidEmail(text);
}

// Checks run from the cheapest to the dearest: address, server settings, network, then the login
// itself. Calling it again with unchanged settings while connected returns true without a new
// login.
bool MailService::connect(const QString& userEmail, const QString& password, const QString& host, quint16 port) {
  if (!isValidAddress(userEmail)) {
    if (showMessages_) showMessageById(12);
    return false;
  }
  // Without a server there is nothing to connect to: the setting is named, not the network blamed.
  if (const QString missing = missingServerSettings(host, port); !missing.isEmpty()) {
    logError("connect", QStringLiteral("no outgoing server or port set"));
    if (showMessages_) showMessageBox(MessageType::Warning, missing);
    return false;
  }
  if (!isInternetConnected()) {
    showMessageById(6);
    return false;
  }
  if (!smtp_) smtp_ = std::make_unique<platform::SmtpSession>();
  // Any changed setting ends the old login, so the block below logs in afresh and no mail leaves
  // through the previous account.
  if (host != server_.host || port != server_.port || userEmail != server_.user || password != server_.password)
    disconnect();
  if (!connected_) {
    // Stored before the login because login reads them from here; after a failed login the flag
    // stays false, so the same settings are tried again next time.
    server_.host = host;
    server_.port = port;
    server_.user = userEmail;
    server_.password = password;
    connected_ = login();
  }
  return connected_;
}

// Returns an empty text when both settings are present; otherwise the message names each missing
// field, joined by " i " when both are.
QString MailService::missingServerSettings(const QString& host, quint16 port) {
  QStringList fields;
  if (host.trimmed().isEmpty()) fields << QStringLiteral("„Serwer poczty wychodzącej”");
  if (port == 0) fields << QStringLiteral("„Port”");
  if (fields.isEmpty()) return {};
  return QStringLiteral("Nie ustawiono serwera poczty wychodzącej (SMTP) sprzedawcy: brak pola %1.\n"
                        "Wpisz je w ustawieniach poczty sprzedawcy: zakładka „Sprzedawcy”, przycisk "
                        "„Edytuj sprzedawcę”, karta „Poczta e-mail” (albo na ten raz w polach „Serwer” i „Port” "
                        "okna wysyłania).")
      .arg(fields.join(QStringLiteral(" i ")));
}

// Tries at most two security modes. Port 465 starts with implicit TLS and then STARTTLS; port 587
// goes the other way round. The mode that worked stays in the server settings for the sends.
bool MailService::login() {
  server_.security = server_.port == kImplicitTlsPort ? platform::SmtpSecurity::ImplicitTls
                                                      : platform::SmtpSecurity::StartTls;
  platform::SmtpResult result;
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (attempt == 1) server_.security = otherMode(server_.security);
    platform::runBlockingCall([&] { result = platform::SmtpSession::checkLogin(server_); });
    if (result.ok) return true;
    if (result.loginRefused) {
      // The server answered in this mode: the other one would not change the password.
      logError("connect", result.error);
      if (showMessages_) showMessageById(15);
      return false;
    }
  }
  // Reached only when both modes failed without a refused login; the logged error is that of the
  // second attempt.
  logError("connect", result.error);
  if (showMessages_) showMessageById(14);
  return false;
}

// The flag is cleared first, so sends are refused even if closing throws. The session object is
// kept for the next connect.
void MailService::disconnect() {
  connected_ = false;
  if (!smtp_) return;
  try {
    platform::SmtpSession* session = smtp_.get();
    platform::runBlockingCall([session] { session->close(); });
  } catch (const std::exception& e) {
    logError("disconnect", platform::errorText(e));
  }
}

// Nothing is stored when the address is rejected, so the previous message remains in place.
bool MailService::setMessage(const QString& senderName, const QString& recipients, const QString& subject,
                             const QString& body, bool copyToSender, bool printAfterSend, bool recipientFromDocument) {
  if (!recipientFromDocument && !isValidAddress(recipients)) {
    if (showMessages_) showMessageById(12);
    return false;
  }
  senderName_ = senderName;
  recipients_ = recipients;
  // The templates stay untouched while sendDocument rewrites the subject and body for each
  // document; a plain send uses the texts as given.
  subjectTemplate_ = subject_ = subject;
  bodyTemplate_ = body_ = body;
  copyToSender_ = copyToSender;
  printAfterSend_ = printAfterSend;
  recipientFromDocument_ = recipientFromDocument;
  return true;
}

// Returns true only once the server has accepted the mail. Each failure returns before the
// deletion at the end, so the caller's files survive it.
bool MailService::send(const QStringList& paths) {
  if (!isValidAddress(recipients_) || !connected_ || !smtp_) return false;
  platform::MailContent mail;
  mail.fromName = senderName_;
  mail.fromAddress = server_.user;
  for (const QString& part : recipients_.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    if (!part.trimmed().isEmpty()) mail.to << part.trimmed();
  }
  // The sender joins the ordinary recipients, so the copy is part of the same transmission.
  if (copyToSender_) mail.to << server_.user;
  for (const QString& address : mail.to + QStringList{mail.fromAddress}) {
    // An address must not carry anything into the headers or the SMTP commands.
    if (!platform::isTransmittableAddress(address)) {
      logError("send", QStringLiteral("invalid address \"%1\"").arg(address));
      return false;
    }
  }
  mail.subject = subject_;
  // The headers leave out control characters (a template pasted with one): told in the log.
  QString removed;
  platform::xmlCarriable(mail.subject + mail.fromName, &removed);
  if (!removed.isEmpty())
    logError("send", QStringLiteral("pominięto w nagłówkach znaki ") + platform::describeCharacters(removed));
  mail.body = body_;
  mail.multipart = !paths.isEmpty();
  for (const QString& path : paths) {
    if (!path.isEmpty() && QFileInfo(path).isFile()) mail.attachments << path;
  }
  QStringList failures;
  const QByteArray message = platform::composeMail(mail, &failures);
  // One attachment that could not be composed stops the whole mail, rather than sending it
  // incomplete.
  if (!failures.isEmpty()) {
    for (const QString& failure : failures) logError("send", failure);
    return false;
  }
  platform::SmtpSession* session = smtp_.get();
  platform::SmtpResult result;
  platform::runBlockingCall([&] {
    result = session->send(server_, server_.user, mail.to, message, false);
    // Once more on a new connection: a connection the server dropped meanwhile is renewed.
    if (!result.ok) result = session->send(server_, server_.user, mail.to, message, true);
  });
  if (!result.ok) {
    logError("send", result.error);
    // Further sends are refused until connect logs in again, which it now does even with unchanged
    // settings.
    if (result.loginRefused) connected_ = false;
    return false;
  }
  // Only files that were really attached are deleted; paths skipped above are not touched.
  deleteFiles(mail.attachments);
  return true;
}

// An empty or missing path still sends the message, just without an attachment.
bool MailService::send(const QString& path) {
  QStringList paths;
  if (!path.isEmpty() && QFileInfo(path).isFile()) paths << path;
  return send(paths);
}

bool MailService::send(const std::vector<IBasicReport*>& reports, const QString& recipient, const QString& label,
                       bool attach) {
  if (recipientFromDocument_) {
    if (!isValidAddress(recipient)) {
      showMessageById(13, label);
      return false;
    }
    // Replaces the stored recipients, which the send below reads.
    recipients_ = recipient;
  }
  QStringList pdfs;
  if (attach) {
    for (IBasicReport* report : reports) {
      const auto [made, path] = report->prepare(OutputMode::PdfForMail);
      if (!made || !QFileInfo(path).isFile()) {
        // The PDF files made so far are this service's own: they go.
        deleteFiles(pdfs);
        return false;
      }
      pdfs << path;
    }
  }
  const bool sent = send(pdfs);
  if (!sent) {
    // The PDFs were made for this mail alone, so they are removed here; the inner send keeps files
    // after a failure.
    deleteFiles(pdfs);
    return false;
  }
  // Printing follows a successful send only, and its outcome does not change the result.
  if (printAfterSend_) {
    for (IBasicReport* report : reports) report->prepare(OutputMode::Print);
  }
  return true;
}

bool MailService::send(IBasicReport& report, const QString& recipient, const QString& label, bool attach) {
  return send(std::vector<IBasicReport*>{&report}, recipient, label, attach);
}

bool MailService::sendDocument(ISendableReport& document, const QString& recipient, const QString& label,
                               bool attach) {
  // Filled from the templates each time, so a second document does not inherit the first one's
  // number or amounts.
  body_ = fillPlaceholders(bodyTemplate_, document);
  subject_ = fillPlaceholders(subjectTemplate_, document);
  return send(document, recipient, label, attach);
}

// Works in one pass over the template, so a value that itself contains "<NR>" is not expanded
// again. Unknown or lower-case tags stay as written.
QString MailService::fillPlaceholders(const QString& text, const ISendableReport& document) {
  const QString currency = document.getCurrencyText();
  static const QRegularExpression placeholder(
      QStringLiteral("<(NR|DATA_WYST|DATA_PL|DATA_SP|ZAMOWIENIE|WARTOSC|WPLACONO|POZOSTALO)>"));
  QString result;
  qsizetype from = 0;
  for (auto it = placeholder.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    // With "Nr <NR>!" and number 7, this adds "Nr ", the branch below adds "7", the position moves
    // to 7, and the final return appends "!".
    result += text.mid(from, match.capturedStart() - from);
    const QString name = match.captured(1);
    if (name == QLatin1String("NR")) result += document.getNumber();
    else if (name == QLatin1String("DATA_WYST")) result += formatDateDashes(document.getIssueDate());
    else if (name == QLatin1String("DATA_PL")) result += formatDateDashes(document.getPaymentDate());
    else if (name == QLatin1String("DATA_SP")) result += formatDateDashes(document.getSaleDate());
    else if (name == QLatin1String("ZAMOWIENIE")) result += document.getOrder();
    else if (name == QLatin1String("WARTOSC")) result += amountText(document.getGross(), currency);
    else if (name == QLatin1String("WPLACONO")) result += amountText(document.getPaid(), currency);
    else result += amountText(document.getRemaining(), currency);
    from = match.capturedEnd();
  }
  return result + text.mid(from);
}

ReleasePtr<IMailService> newMailService(ILogging* log, bool showMessages) {
  return ReleasePtr<IMailService>(new MailService(log, showMessages));
}
