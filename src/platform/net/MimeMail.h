#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

// One e-mail as the mail service hands it over: texts in Unicode, files by path.
struct MailContent {
  QString fromName;
  QString fromAddress;
  QStringList to;            // each one address
  QString subject;
  QString body;              // its line breaks are kept
  bool multipart = false;    // multipart/mixed even when no file ends up attached
  QStringList attachments;   // readable files, in order
};

// The message as it travels: UTF-8 throughout, headers that need it as RFC 2047 encoded
// words (base64), CR LF line ends, the body quoted-printable, files base64 with their
// names (RFC 2231 and an encoded word). text/plain or multipart/mixed, both with
// charset=UTF-8. When a file cannot be read the result is empty and errors holds the
// reason for every such file.
QByteArray composeMail(const MailContent& mail, QStringList* errors = nullptr);

// The text as one header value: unchanged when it is printable ASCII, otherwise encoded
// words of UTF-8 in base64, folded so that no line grows past 76 characters. A line break
// in the text never starts a new header, and the other characters XML cannot carry (the
// control characters) are left out.
QByteArray encodeHeaderText(const QString& text);

// True for an address that can stand in a header and an SMTP command as it is: no
// blanks, control characters, angle brackets, commas or quotes, exactly one '@'.
bool isTransmittableAddress(const QString& address);

}  // namespace platform
