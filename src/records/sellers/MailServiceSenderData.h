#pragma once

#include <QString>

// The sender side of one mail as a seller gives it for one kind of message (0 the message
// that carries a document, 1 the confirmation of a payment, 2 the reminder of a passed
// payment date, 3 the demand for payment): the sender's address, the name shown as the
// sender, the mail server and its port, and the subject and body templates with their
// placeholders ("<NR>", "<DATA_WYST>", …) that the mail service replaces. Vendor::fillSenderData
// fills it; the mail dialog and the mail service read it (they sit above the records, so the
// one definition lives here).
struct MailServiceSenderData {
  QString email;    // the sender's address
  QString sender;   // the name shown as the sender
  QString server;   // the SMTP server
  QString topic;    // the subject template
  QString content;  // the body template
  quint16 port = 0;
};
