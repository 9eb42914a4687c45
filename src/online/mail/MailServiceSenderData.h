#pragma once

// The sender's mail settings and one subject and body template, as the seller gives them
// for a kind of message (0 basic message, 1 payment confirmation, 2 reminder, 3 demand for
// payment); Vendor::fillSenderData fills it. The one definition belongs to the seller
// records; this header stands in for it where they do not provide it yet, with the same
// members, so the mail dialog and its callers compile either way.
#if __has_include("records/sellers/MailServiceSenderData.h")
#include "records/sellers/MailServiceSenderData.h"
#else
#include <QString>

struct MailServiceSenderData {
  QString email;    // the sender's address, also the login to the mail server
  QString sender;   // the display name
  QString server;   // the mail server's host
  QString topic;    // the subject template
  QString content;  // the body template
  quint16 port = 0;
};
#endif
