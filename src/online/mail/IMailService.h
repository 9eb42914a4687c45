#pragma once

#include "core/memory/Releasable.h"

#include <QString>
#include <QStringList>

#include <vector>

class IBasicReport;
class ILogging;
class ISendableReport;

// Sends e-mail over SMTP: a plain message, files attached, or documents attached as PDF
// files, with the subject and body filled from templates by the document. The connection
// of connect is used by every send until disconnect. The placeholders of the templates:
// <NR>, <DATA_WYST>, <DATA_PL>, <DATA_SP>, <ZAMOWIENIE>, <WARTOSC>, <WPLACONO>, <POZOSTALO>.
class IMailService {
 public:
  virtual void release() = 0;
  // Connects to the server (port 465 with TLS from the start, any other port with
  // STARTTLS; when that fails, once more the other way) and logs in with AUTH LOGIN.
  // Messages 12 (bad address), 6 (no network, always), 14 (no connection), 15 (login).
  virtual bool connect(const QString& userEmail, const QString& password, const QString& host, quint16 port) = 0;
  virtual void disconnect() = 0;
  // Stores the message for the sends that follow; false (message 12) when the recipients
  // are not an address, unless the recipient comes with each document.
  virtual bool setMessage(const QString& senderName, const QString& recipients, const QString& subject,
                          const QString& body, bool copyToSender, bool printAfterSend, bool recipientFromDocument) = 0;
  // Sends the stored message with the files attached (missing ones skipped); after a
  // successful send the files are deleted, after a failure they stay.
  virtual bool send(const QStringList& paths) = 0;
  virtual bool send(const QString& path) = 0;
  // Sends the stored message with each report attached as a PDF (with attach) or as text
  // only; label names the recipient in message 13 when the document brings no address.
  virtual bool send(const std::vector<IBasicReport*>& reports, const QString& recipient, const QString& label,
                    bool attach) = 0;
  virtual bool send(IBasicReport& report, const QString& recipient, const QString& label, bool attach) = 0;
  // Fills the subject and body templates from the document, then sends it as above.
  virtual bool sendDocument(ISendableReport& document, const QString& recipient, const QString& label,
                            bool attach) = 0;
  virtual bool isValidAddress(const QString& text) = 0;

 protected:
  virtual ~IMailService() = default;
};

// A new mail service; showMessages says whether connect and setMessage show their messages.
ReleasePtr<IMailService> newMailService(ILogging* log, bool showMessages);
