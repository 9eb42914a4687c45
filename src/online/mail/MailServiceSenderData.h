#pragma once

#include <QString>

// The sender's mail settings and one subject and body template, as the seller gives them
// for a kind of message (0 basic message, 1 payment confirmation, 2 reminder, 3 demand for
// payment). The caller owns it for one mailing.
struct MailServiceSenderData {
  QString email;    // the sender's address, also the login to the mail server
  QString sender;   // the display name
  QString server;   // the mail server's host
  QString topic;    // the subject template
  QString content;  // the body template
  quint16 port = 0;
};
