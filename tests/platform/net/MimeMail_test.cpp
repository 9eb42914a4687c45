// The headers of a composed mail carry no control character: a subject or sender name
// pasted with one is sent without it, and a line break never starts a header of its own.

#include "platform/net/MimeMail.h"

#include <gtest/gtest.h>

namespace {

// True when the bytes hold a control character other than the CR LF of a line end.
bool hasStrayControl(const QByteArray& bytes) {
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
      ++i;
      continue;
    }
    if (byte < 0x20 && byte != '\t') return true;
    if (byte == 0x7F) return true;
  }
  return false;
}

QByteArray headerBlock(const QByteArray& message) { return message.left(message.indexOf("\r\n\r\n")); }

}  // namespace

TEST(MimeMailHeaders, ControlCharactersNeverReachAHeader) {
  struct Case {
    const char* what;
    QString text;
    QByteArray expected;
  };
  const Case cases[] = {
      {"plain", QStringLiteral("Faktura 1/2017"), "Faktura 1/2017"},
      {"start of heading", QStringLiteral("Fak") + QChar(0x01) + QStringLiteral("tura"), "Faktura"},
      {"nul", QStringLiteral("Fak") + QChar(0x00) + QStringLiteral("tura"), "Faktura"},
      {"escape", QStringLiteral("Faktura") + QChar(0x1B) + QStringLiteral("[31m"), "Faktura[31m"},
      {"line break", QStringLiteral("Faktura\r\nBcc: ktos@example.com"), "Faktura  Bcc: ktos@example.com"},
      {"Polish with a control", QStringLiteral("Zażółć") + QChar(0x02), "=?UTF-8?B?WmHFvMOzxYLEhw==?="},
  };
  for (const Case& c : cases) {
    const QByteArray encoded = platform::encodeHeaderText(c.text);
    EXPECT_EQ(encoded, c.expected) << c.what;
    EXPECT_FALSE(hasStrayControl(encoded)) << c.what;
  }
}

TEST(MimeMailHeaders, AComposedMailKeepsItsHeadersClean) {
  platform::MailContent mail;
  mail.fromName = QStringLiteral("Serwis") + QChar(0x07) + QStringLiteral(" Zębatka");
  mail.fromAddress = QStringLiteral("biuro@example.com");
  mail.to = {QStringLiteral("klient@example.com")};
  mail.subject = QStringLiteral("Faktura") + QChar(0x01) + QStringLiteral(" 1/2017\nX-Injected: 1");
  mail.body = QStringLiteral("Treść");
  const QByteArray headers = headerBlock(platform::composeMail(mail));
  EXPECT_FALSE(hasStrayControl(headers)) << headers.toStdString();
  EXPECT_FALSE(headers.contains("\r\nX-Injected")) << headers.toStdString();
  EXPECT_TRUE(headers.contains("Subject: Faktura 1/2017 X-Injected: 1\r\n")) << headers.toStdString();
}
