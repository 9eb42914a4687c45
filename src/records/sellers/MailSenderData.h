#pragma once

#include <QString>

// The sender side of one mail as a seller gives it for one kind of message (0 the message
// that carries a document, 1 the confirmation of a payment, 2 the reminder of a passed
// payment date, 3 the demand for payment): the sender's address, the name shown as the
// sender, the mail server and its port, and the subject and body templates with their
// placeholders ("<NR>", "<DATA_WYST>", …). The mail service reads it; the members are
// named as the mail service's own sender data names them.
struct MailSenderData {
  QString email;
  QString sender;
  QString server;
  QString topic;
  QString content;
  quint16 port = 0;
};
