/*
 * The flags connects, acceptsMessage and sends decide the results, and the arguments of connect,
 * setMessage, the path-based sends and sendDocument are appended to public vectors in call order.
 * No call depends on an earlier one: a send succeeds without a connect as long as sends is true. A
 * test sets the flags before the window acts and reads the vectors afterwards.
 */
#pragma once

#include "documents/base/ISendableReport.h"
#include "online/mail/IMailService.h"

// Stands in for the mail service in the window tests: answers as told and records what the
// window handed it.
class FakeMailService : public IMailService {
 public:
  struct Connection {
    QString email, password, host;
    quint16 port;
  };
  struct Message {
    QString senderName, recipients, subject, body;
    bool copyToSender, printAfterSend, recipientFromDocument;
  };

  // Deletes nothing, since the dialog test holds this object as a plain member.
  void release() override {}
  bool connect(const QString& email, const QString& password, const QString& host, quint16 port) override {
    connections.push_back({email, password, host, port});
    return connects;
  }
  void disconnect() override { ++disconnects; }
  bool setMessage(const QString& senderName, const QString& recipients, const QString& subject, const QString& body,
                  bool copyToSender, bool printAfterSend, bool recipientFromDocument) override {
    messages.push_back({senderName, recipients, subject, body, copyToSender, printAfterSend, recipientFromDocument});
    return acceptsMessage;
  }
  bool send(const QStringList& paths) override {
    sentFiles.push_back(paths);
    return sends;
  }
  // Goes through the list overload, so a single path is recorded in sentFiles as a list of one.
  bool send(const QString& path) override { return send(QStringList{path}); }
  bool send(const std::vector<IBasicReport*>&, const QString&, const QString&, bool) override { return sends; }
  bool send(IBasicReport&, const QString&, const QString&, bool) override { return sends; }
  bool sendDocument(ISendableReport& document, const QString& address, const QString& ident, bool attach) override {
    // The number is read during the call and no reference is kept, so the document may be gone
    // when the record is checked.
    sentDocuments.push_back({document.getNumber(), address, ident, attach});
    return sends;
  }
  // An '@' anywhere is enough: "a@" passes, while blanks or "jan.kowalski" do not.
  bool isValidAddress(const QString& text) override { return !text.trimmed().isEmpty() && text.contains('@'); }

  bool connects = true;
  bool acceptsMessage = true;
  bool sends = true;
  std::vector<Connection> connections;
  std::vector<Message> messages;
  std::vector<QStringList> sentFiles;
  struct SentDocument {
    QString number, address, ident;
    bool attach;
  };
  std::vector<SentDocument> sentDocuments;
  int disconnects = 0;
};
