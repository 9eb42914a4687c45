// The mail service against an SMTP stand-in on 127.0.0.1: TLS modes and their retry, the
// login, what the recipient receives, the files after a send, and the templates.

#include "MessageBoxRecorder.h"
#include "SmtpStandIn.h"
#include "TlsFixture.h"
#include "TempHome.h"
#include "TestDocument.h"

#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "online/mail/MailService.h"
#include "platform/net/NetworkState.h"
#include "platform/text/Cp1250.h"

#include <QCryptographicHash>
#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

const QString kUser = QString::fromUtf8(SmtpStandIn::kUser);
const QString kPassword = QString::fromUtf8(SmtpStandIn::kPassword);

// Each test gets its own home folder, log and service. Tests that need another service replace the
// holder; the box recorder lives through the whole test, so boxes from several services add up
// until boxes.clear().
class MailServiceTest : public TlsFixture {
 protected:
  void SetUp() override {
    TlsFixture::SetUp();
    // Logging comes before the service, because the holder passes getLogging() to newMailService.
    initLogging(home.root() + QStringLiteral("/logs"), 1, 0);
    service = std::make_unique<ServiceHolder>(true);
  }
  void TearDown() override {
    // The service is destroyed while the base fixture is still set up; TlsFixture::TearDown() runs
    // after it.
    service.reset();
    TlsFixture::TearDown();
  }

  // A service with the short time-outs the tests need (a wrong TLS mode waits for an answer).
  struct ServiceHolder {
    // The cast to MailService gives the tests setTimeouts, isConnected and security, which they
    // call on the class itself. It is unchecked, so newMailService has to return a MailService.
    explicit ServiceHolder(bool showMessages)
        : owned(newMailService(&getLogging(), showMessages)), mail(static_cast<MailService*>(owned.get())) {
      mail->setTimeouts(3000, 1);
    }
    // Declared before mail, because members are initialised in this order and mail is taken from
    // owned.get(). Only owned has ownership; mail is a plain view of the same object.
    ReleasePtr<IMailService> owned;
    MailService* mail;
  };
  MailService& mail() { return *service->mail; }

  // Decoding as CP1250 matters for the checks that a password is absent: read in the wrong
  // encoding, "złe hasło" would never be found and the check would pass for nothing.
  QString logText() const { return platform::fromCp1250(readFile(home.root() + QStringLiteral("/logs"))); }
  // Turns the recorded boxes into message numbers by comparing texts, one entry per box in the
  // order shown. A text that fits none of the candidates gives -1, so an unexpected box still
  // makes a comparison fail.
  QList<int> messageIds() const {
    QList<int> ids;
    for (const MessageBoxRequest& box : boxes.boxes()) {
      int id = -1;
      for (int candidate : {6, 12, 13, 14, 15}) {
        // The candidate text is built with "K/7", so a message that names a document is recognised
        // only if the test used that same ident.
        if (getMessage(candidate, QStringLiteral("K/7")).text == box.text) id = candidate;
      }
      ids << id;
    }
    return ids;
  }
  // Only the password and the port vary; the login and the address stay fixed, so a second call
  // with the same server and password repeats the same settings exactly.
  bool connectTo(const SmtpStandIn& server, const QString& password = kPassword) {
    return mail().connect(kUser, password, QStringLiteral("127.0.0.1"), server.port());
  }
  // Returns the full path, ready to be passed to send, which removes the file once the message is
  // sent.
  QString file(const QString& name, const QByteArray& bytes) {
    const QString path = home.root() + QLatin1Char('/') + name;
    writeFile(path, bytes);
    return path;
  }

  TempHome home;
  MessageBoxRecorder boxes;
  std::unique_ptr<ServiceHolder> service;
};

// Port 465 starts with implicit TLS and other ports with STARTTLS. Two of the four cases run the
// server in the other mode, so connect succeeds there only through its second try.
TEST_F(MailServiceTest, ThePortPicksTheModeAndAWrongModeIsRetriedTheOtherWay) {
  struct Case {
    const char* name;
    const char* serverMode;
    quint16 port;  // 0: a free port (not 465)
    platform::SmtpSecurity connectedWith;
  };
  const std::vector<Case> cases = {
      {"STARTTLS on another port", "starttls", 0, platform::SmtpSecurity::StartTls},
      {"implicit TLS on another port: STARTTLS first, then implicit", "implicit", 0, platform::SmtpSecurity::ImplicitTls},
      {"implicit TLS on 465", "implicit", 465, platform::SmtpSecurity::ImplicitTls},
      {"STARTTLS on 465: implicit first, then STARTTLS", "starttls", 465, platform::SmtpSecurity::StartTls},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Port 465 is taken on an address of this run's own, so that two runs never meet.
    const QString host = c.port == 465 ? TestCertificates::ownLoopbackAddress() : QStringLiteral("127.0.0.1");
    // The zero means no message is refused. The host is passed in extra, and connect has to use
    // the same one, as the server listens on that address.
    SmtpStandIn server(certificates(), QString::fromLatin1(c.serverMode), 0, c.port, false,
                       {QStringLiteral("--host"), host});
    // A server that did not start skips its case. On 465 this is accepted, on another port it
    // counts as a failure and the server's own errors are printed.
    if (!server.ready()) {
      // Port 465 needs the rights to open it.
      EXPECT_EQ(c.port, 465) << server.errors().toStdString();
      continue;
    }
    // A new service for each case, so that neither the mode nor the connection of the case before
    // can help this one.
    service = std::make_unique<ServiceHolder>(true);
    EXPECT_TRUE(mail().connect(kUser, kPassword, host, server.port()));
    EXPECT_TRUE(mail().isConnected());
    EXPECT_EQ(mail().security(), c.connectedWith);
    // Checked before the send, which would add a login of its own. The single entry also shows
    // that the try in the wrong mode never got as far as a login.
    EXPECT_EQ(server.authAttempts(), QStringList{QStringLiteral("LOGIN ok")});
    ASSERT_TRUE(mail().setMessage(QStringLiteral("Firma"), QStringLiteral("klient@odbiorca.pl"), QStringLiteral("Temat"),
                                  QStringLiteral("Treść"), false, false, false));
    EXPECT_TRUE(mail().send(QStringList{}));
    EXPECT_EQ(server.messages().size(), 1);
  }
  // Counts over all the cases: a retry that ends well must not show the user a message about its
  // first try.
  EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(MailServiceTest, RefusalsGiveTheirMessages) {
  SmtpStandIn starttls(certificates(), QStringLiteral("starttls"));
  SmtpStandIn plain(certificates(), QStringLiteral("plain"));
  // The last argument picks the self-signed certificate, so TLS is offered but the chain leads to
  // no CA the client trusts.
  SmtpStandIn untrusted(certificates(), QStringLiteral("starttls"), 0, 0, true);
  ASSERT_TRUE(starttls.ready() && plain.ready() && untrusted.ready());
  // Asked for after the three servers have their ports, so it cannot be one of theirs.
  const quint16 closedPort = StandInServer::freePort();
  struct Case {
    const char* name;
    QString email;
    QString password;
    quint16 port;
    QList<int> messages;
  };
  // The messages separate three causes: 15 for a refused login, 14 for a connection that could not
  // be made or not securely, 12 for a sender address that is rejected.
  const std::vector<Case> cases = {
      {"wrong password", kUser, QStringLiteral("złe hasło"), starttls.port(), {15}},
      {"nothing listens", kUser, kPassword, closedPort, {14}},
      {"a server without STARTTLS is refused, no password sent", kUser, kPassword, plain.port(), {14}},
      {"a certificate no trusted CA signed", kUser, kPassword, untrusted.port(), {14}},
      {"not an address", QStringLiteral("sprzedawca.firma.pl"), kPassword, starttls.port(), {12}},
      {"blanks", QStringLiteral("   "), kPassword, starttls.port(), {12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorder is shared by the cases, so without this the second case would also see the box
    // of the first.
    boxes.clear();
    service = std::make_unique<ServiceHolder>(true);
    EXPECT_FALSE(mail().connect(c.email, c.password, QStringLiteral("127.0.0.1"), c.port));
    EXPECT_FALSE(mail().isConnected());
    EXPECT_EQ(messageIds(), c.messages);
  }
  // Three cases use this server's port, yet only the wrong password reaches the login. The two bad
  // addresses are turned down before anything is sent.
  EXPECT_EQ(starttls.authAttempts(), QStringList{QStringLiteral("LOGIN refused")});
  // The password must not travel over an unencrypted connection or to a server whose certificate
  // failed the check, so neither server may see even one AUTH.
  EXPECT_TRUE(plain.authAttempts().isEmpty());
  EXPECT_TRUE(untrusted.authAttempts().isEmpty());
  const QString log = logText();
  // Four of the six cases write this line: the wrong password, the closed port, the plain server
  // and the untrusted certificate. The log is read before the silent attempts below, which are not
  // part of the count.
  EXPECT_EQ(log.count(QStringLiteral("CommonCode\\class\\MailService\\MailService MailService::connect ")), 4);
  EXPECT_FALSE(log.contains(kPassword));
  EXPECT_FALSE(log.contains(QStringLiteral("złe hasło")));

  // Without messages the same refusal is silent; no network is always reported.
  boxes.clear();
  service = std::make_unique<ServiceHolder>(false);
  EXPECT_FALSE(mail().connect(kUser, QStringLiteral("złe"), QStringLiteral("127.0.0.1"), starttls.port()));
  platform::setNetworkConnectionOverride(false);
  EXPECT_FALSE(mail().connect(kUser, kPassword, QStringLiteral("127.0.0.1"), starttls.port()));
  // One box for two failed calls: the refused login stayed silent and only the missing network was
  // shown.
  EXPECT_EQ(messageIds(), QList<int>{6});
  // One login from the first case and one from the silent service; the call without a network
  // never reached the server.
  EXPECT_EQ(starttls.authAttempts().size(), 2);
}

// A seller without an outgoing server or port is told which setting is missing and where it
// is set, not that the internet or the server failed; nothing is tried.
TEST_F(MailServiceTest, AMissingServerOrPortIsNamedWithTheSellersMailSettings) {
  struct Case {
    const char* host;
    quint16 port;
    const char* names;
  };
  // A host of blanks counts as missing, just as an empty one does, and port 0 means no port. When
  // both are missing, one message names both, joined with "i".
  const Case cases[] = {
      {"", 587, "brak pola „Serwer poczty wychodzącej”."},
      {"   ", 465, "brak pola „Serwer poczty wychodzącej”."},
      {"smtp.firma.pl", 0, "brak pola „Port”."},
      {"", 0, "brak pola „Serwer poczty wychodzącej” i „Port”."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.names);
    boxes.clear();
    EXPECT_FALSE(mail().connect(kUser, kPassword, QString::fromUtf8(c.host), c.port));
    // Exactly one box, also when two settings are missing. The assertion stops the test before
    // front() is called on an empty list.
    ASSERT_EQ(boxes.boxes().size(), 1u);
    const QString text = boxes.boxes().front().text;
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.names))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("zakładka „Sprzedawcy”, przycisk „Edytuj sprzedawcę”, karta „Poczta e-mail”")))
        << text.toStdString();
    // Keeps this message apart from the one for a missing network, which would send the seller
    // looking in the wrong place.
    EXPECT_FALSE(text.contains(QStringLiteral("internet"))) << text.toStdString();
    EXPECT_EQ(boxes.boxes().front().icon, MessageBoxRequest::Icon::Warning);
  }
  // With both settings present the result is empty, which is how a caller tells that nothing is
  // missing.
  EXPECT_TRUE(MailService::missingServerSettings(QStringLiteral("smtp.firma.pl"), 587).isEmpty());
  // Made without messages (the error report), the service stays silent but logs the cause.
  boxes.clear();
  service = std::make_unique<ServiceHolder>(false);
  EXPECT_FALSE(mail().connect(kUser, kPassword, QString(), 587));
  EXPECT_TRUE(boxes.boxes().empty());
  EXPECT_TRUE(logText().contains(QStringLiteral("MailService::connect no outgoing server or port set")));
}

TEST_F(MailServiceTest, OneConnectionServesTheBatchAndNewSettingsConnectAnew) {
  SmtpStandIn server(certificates(), QStringLiteral("starttls"));
  ASSERT_TRUE(server.ready());
  ASSERT_TRUE(connectTo(server));
  ASSERT_TRUE(connectTo(server));  // the same settings: nothing new
  EXPECT_EQ(server.authAttempts().size(), 1);
  ASSERT_TRUE(mail().setMessage(QStringLiteral("Firma"), QStringLiteral("klient@odbiorca.pl"), QStringLiteral("Temat"),
                                QStringLiteral("Treść"), false, false, false));
  // The message set once serves all three sends; setMessage need not be repeated.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(mail().send(QStringList{}));
  EXPECT_EQ(server.messages().size(), 3);
  // The check of connect, then one connection for the three messages.
  EXPECT_EQ(server.authAttempts().size(), 2);
  // Another password: the connection is dropped and the new login checked.
  EXPECT_FALSE(connectTo(server, QStringLiteral("inne")));
  // The failed login must not leave the earlier connection in use: the batch stops here and the
  // server still holds only the three messages.
  EXPECT_FALSE(mail().send(QStringList{}));
  EXPECT_EQ(server.messages().size(), 3);
  // Also allowed after a failed connect, when there is no connection left to close.
  mail().disconnect();
  EXPECT_FALSE(mail().isConnected());
}

TEST_F(MailServiceTest, TheRecipientGetsUtf8TextTheCopyAndThePdfByteForByte) {
  SmtpStandIn server(certificates(), QStringLiteral("starttls"));
  ASSERT_TRUE(server.ready());
  ASSERT_TRUE(connectTo(server));
  // Serves only as a source of PDF bytes; the document itself is never sent, so its file name and
  // number do not matter.
  TestDocument document(home.root() + QLatin1Char('/'), QStringLiteral("x"), QStringLiteral("1"));
  const QByteArray pdf = document.pdfBytes();
  const QString attachment = file(QStringLiteral("Faktura_1_05_2017_Żółw Łódź.pdf"), pdf);
  // Long and full of Polish letters, so the header has to be split into several encoded words. A
  // cut inside a two-byte UTF-8 character would change the subject that is read back.
  const QString subject = QStringLiteral("Faktura VAT nr 1/05/2017 – zażółć gęślą jaźń, bardzo długi temat wiadomości "
                                         "z polskimi znakami, który musi zostać złamany na kilka słów zakodowanych");
  // The line holding a single dot is the end mark of the DATA phase in SMTP. Unless the client
  // doubles that dot, the server would take the text as finished before "Z poważaniem".
  const QString body = QStringLiteral("Dzień dobry,\nw załączeniu faktura.\n.\nZ poważaniem\nŻaneta Ślęczek");
  ASSERT_TRUE(mail().setMessage(QStringLiteral("Hurtownia „Żuraw” sp. z o.o."),
                                QStringLiteral("klient@odbiorca.pl, biuro@odbiorca.pl"), subject, body, true, false,
                                false));
  // An empty path and a file that does not exist are passed over without failing the send, so of
  // the three entries one becomes an attachment.
  ASSERT_TRUE(mail().send(QStringList{attachment, QString(), home.root() + QStringLiteral("/brak.pdf")}));
  ASSERT_EQ(server.messages().size(), 1);
  const QJsonObject received = server.messages()[0];
  EXPECT_EQ(received["subject"].toString(), subject);
  EXPECT_EQ(received["from_name"].toString(), QStringLiteral("Hurtownia „Żuraw” sp. z o.o."));
  EXPECT_EQ(received["from_address"].toString(), kUser);
  // Two recipients were given and the third address is the sender's, added because copyToSender is
  // true.
  EXPECT_EQ(received["to"].toArray(),
            (QJsonArray{"klient@odbiorca.pl", "biuro@odbiorca.pl", "sprzedawca@firma.pl"}));
  // The header above is only text; these are the addresses given in RCPT TO, which decide who
  // receives the message. Both have to hold the copy.
  EXPECT_EQ(received["rcpt_tos"].toArray(),
            (QJsonArray{"klient@odbiorca.pl", "biuro@odbiorca.pl", "sprzedawca@firma.pl"}));
  EXPECT_EQ(received["mail_from"].toString(), kUser);
  EXPECT_EQ(received["content_type"].toString(), QStringLiteral("multipart/mixed"));
  EXPECT_EQ(received["charset"].toString().toUpper(), QStringLiteral("UTF-8"));
  EXPECT_EQ(received["body"].toString().toStdString(), body.toStdString());
  const QJsonArray files = received["attachments"].toArray();
  ASSERT_EQ(files.size(), 1);
  EXPECT_EQ(files[0].toObject()["filename"].toString(), QStringLiteral("Faktura_1_05_2017_Żółw Łódź.pdf"));
  EXPECT_EQ(files[0].toObject()["content_type"].toString(), QStringLiteral("application/pdf"));
  // Comparing hashes of the decoded attachment shows that neither the transfer encoding nor a
  // line-end conversion changed a byte.
  EXPECT_EQ(files[0].toObject()["sha256"].toString(),
            QString::fromLatin1(QCryptographicHash::hash(pdf, QCryptographicHash::Sha256).toHex()));
  // Sent, so the file is gone; no header line of the raw message is longer than 998 bytes.
  EXPECT_FALSE(QFile::exists(attachment));
  // Raw messages are numbered from 1, so this is the same message as messages()[0]. The loop
  // covers the body and the encoded attachment as well as the headers.
  for (const QByteArray& line : server.rawMessage(1).split('\n')) EXPECT_LE(line.size(), 998);
}

// The type depends on the overload and on whether the list is empty, not on whether a file was
// found. An empty list gives text/plain, a list with a missing file gives multipart/mixed without
// attachments, and a single missing path gives text/plain.
TEST_F(MailServiceTest, ContentTypeFollowsTheList) {
  SmtpStandIn server(certificates(), QStringLiteral("starttls"));
  ASSERT_TRUE(server.ready());
  ASSERT_TRUE(connectTo(server));
  ASSERT_TRUE(mail().setMessage(QStringLiteral("Firma"), QStringLiteral("klient@odbiorca.pl"), QStringLiteral("Temat"),
                                QStringLiteral("Treść"), false, false, false));
  EXPECT_TRUE(mail().send(QStringList{}));
  EXPECT_TRUE(mail().send(QStringList{home.root() + QStringLiteral("/brak.pdf")}));
  EXPECT_TRUE(mail().send(home.root() + QStringLiteral("/brak.pdf")));
  const auto received = server.messages();
  ASSERT_EQ(received.size(), 3);
  EXPECT_EQ(received[0]["content_type"].toString(), QStringLiteral("text/plain"));
  EXPECT_EQ(received[0]["charset"].toString().toUpper(), QStringLiteral("UTF-8"));
  EXPECT_EQ(received[1]["content_type"].toString(), QStringLiteral("multipart/mixed"));
  EXPECT_TRUE(received[1]["attachments"].toArray().isEmpty());
  EXPECT_EQ(received[2]["content_type"].toString(), QStringLiteral("text/plain"));
}

TEST_F(MailServiceTest, ARefusedMessageKeepsItsFilesAndAnotherConnectionGetsASecondChance) {
  {
    // Refuses two messages, which uses up both attempts of one send.
    SmtpStandIn refusing(certificates(), QStringLiteral("starttls"), 2);
    ASSERT_TRUE(refusing.ready());
    ASSERT_TRUE(connectTo(refusing));
    const QString attachment = file(QStringLiteral("faktura.pdf"), "%PDF-1.4");
    ASSERT_TRUE(mail().setMessage(QStringLiteral("Firma"), QStringLiteral("klient@odbiorca.pl"),
                                  QStringLiteral("Temat"), QStringLiteral("Treść"), false, false, false));
    EXPECT_FALSE(mail().send(QStringList{attachment}));
    // A file is removed only after a successful send, so the user can try again with the same
    // attachment.
    EXPECT_TRUE(QFile::exists(attachment));
    EXPECT_TRUE(refusing.messages().isEmpty());
    // Two refused attempts leave one line in the log, written for the send as a whole.
    EXPECT_EQ(logText().count(QStringLiteral("MailService::send ")), 1);
  }
  // A new service, so that the connection to the server that has just ended cannot take part in
  // the second half.
  service = std::make_unique<ServiceHolder>(true);
  // Refuses one message only: the first attempt fails and the second, over a new connection,
  // delivers.
  SmtpStandIn once(certificates(), QStringLiteral("starttls"), 1);
  ASSERT_TRUE(once.ready());
  ASSERT_TRUE(connectTo(once));
  ASSERT_TRUE(mail().setMessage(QStringLiteral("Firma"), QStringLiteral("klient@odbiorca.pl"), QStringLiteral("Temat"),
                                QStringLiteral("Treść"), false, false, false));
  EXPECT_TRUE(mail().send(QStringList{}));
  EXPECT_EQ(once.messages().size(), 1);
  // The check, the first connection, and the new one of the second attempt.
  EXPECT_EQ(once.authAttempts().size(), 3);
}

TEST_F(MailServiceTest, DocumentsAreFilledSentAsPdfAndPrintedAfterwards) {
  SmtpStandIn server(certificates(), QStringLiteral("starttls"));
  ASSERT_TRUE(server.ready());
  ASSERT_TRUE(connectTo(server));
  const QString folder = home.root() + QLatin1Char('/');
  TestDocument first(folder, QStringLiteral("Faktura_1_05_2017.pdf"), QStringLiteral("1/05/2017"));
  TestDocument second(folder, QStringLiteral("Faktura_2_05_2017.pdf"), QStringLiteral("2/05/2017"));
  // The templates are stored unfilled and printAfterSend is on. Each sendDocument fills them from
  // its own document, so the second subject shows 2/05/2017 and not the number of the first.
  ASSERT_TRUE(mail().setMessage(QStringLiteral("Firma"), QStringLiteral("klient@odbiorca.pl"),
                                QStringLiteral("Faktura <NR> z dnia <DATA_WYST>"),
                                QStringLiteral("Do zapłaty <POZOSTALO> do <DATA_PL>"), false, true, false));
  EXPECT_TRUE(mail().sendDocument(first, QString(), QString(), true));
  EXPECT_TRUE(mail().sendDocument(second, QString(), QString(), true));
  const auto received = server.messages();
  ASSERT_EQ(received.size(), 2);
  EXPECT_EQ(received[0]["subject"].toString(), QStringLiteral("Faktura 1/05/2017 z dnia 03-05-2017"));
  EXPECT_EQ(received[1]["subject"].toString(), QStringLiteral("Faktura 2/05/2017 z dnia 03-05-2017"));
  // The remaining amount is the gross value less what was paid: 1230,5 - 100 = 1130,5.
  EXPECT_EQ(received[1]["body"].toString().toStdString(), "Do zapłaty 1130,5 zł do 17-05-2017");
  EXPECT_EQ(received[0]["attachments"].toArray()[0].toObject()["sha256"].toString(),
            QString::fromLatin1(QCryptographicHash::hash(first.pdfBytes(), QCryptographicHash::Sha256).toHex()));
  // The order counts: the PDF is made for the mail first, and printing follows once the message
  // has gone out.
  EXPECT_EQ(first.modes, (QList<OutputMode>{OutputMode::PdfForMail, OutputMode::Print}));
  EXPECT_FALSE(QFile::exists(folder + QStringLiteral("Faktura_1_05_2017.pdf")));

  // Text only, still printed afterwards.
  TestDocument third(folder, QStringLiteral("Faktura_3.pdf"), QStringLiteral("3/05/2017"));
  EXPECT_TRUE(mail().sendDocument(third, QString(), QString(), false));
  // Without an attachment no PDF is made at all, so printing is the only output.
  EXPECT_EQ(third.modes, QList<OutputMode>{OutputMode::Print});
  EXPECT_EQ(server.messages()[2]["content_type"].toString(), QStringLiteral("text/plain"));

  // A document whose PDF cannot be made sends nothing.
  TestDocument broken(folder, QStringLiteral("Faktura_4.pdf"), QStringLiteral("4/05/2017"));
  broken.failPdf = true;
  EXPECT_FALSE(mail().sendDocument(broken, QString(), QString(), true));
  // Still the three messages from before: a failed PDF does not fall back to sending the text
  // alone.
  EXPECT_EQ(server.messages().size(), 3);
}

TEST_F(MailServiceTest, ARecipientFromEachDocument) {
  SmtpStandIn server(certificates(), QStringLiteral("starttls"));
  ASSERT_TRUE(server.ready());
  ASSERT_TRUE(connectTo(server));
  // The last argument lets the recipient be empty here, because each sendDocument brings its own
  // address.
  ASSERT_TRUE(mail().setMessage(QStringLiteral("Firma"), QString(), QStringLiteral("Faktura <NR>"), QString(), false,
                                false, true));
  const QString folder = home.root() + QLatin1Char('/');
  TestDocument withAddress(folder, QStringLiteral("a.pdf"), QStringLiteral("1"));
  TestDocument without(folder, QStringLiteral("b.pdf"), QStringLiteral("2"));
  EXPECT_TRUE(mail().sendDocument(withAddress, QStringLiteral("pierwszy@odbiorca.pl"), QStringLiteral("K/1"), true));
  // The ident is the "K/7" that messageIds() fills in, so the box can be recognised as message 13.
  EXPECT_FALSE(mail().sendDocument(without, QString(), QStringLiteral("K/7"), true));
  EXPECT_EQ(messageIds(), QList<int>{13});
  EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("K/7 - nie posiada przypisanego adresu e-mail!"));
  // The missing address is noticed before any output, so no PDF is made for a document that cannot
  // be sent.
  EXPECT_TRUE(without.modes.isEmpty());
  ASSERT_EQ(server.messages().size(), 1);
  EXPECT_EQ(server.messages()[0]["rcpt_tos"].toArray(), QJsonArray{"pierwszy@odbiorca.pl"});
}

TEST_F(MailServiceTest, MessagesNeedAnAddressAndSendsAConnection) {
  MailService& m = mail();
  EXPECT_FALSE(m.setMessage(QStringLiteral("Firma"), QStringLiteral("odbiorca"), QStringLiteral("T"), QString(), false,
                            false, false));
  EXPECT_EQ(messageIds(), QList<int>{12});
  // The same empty recipient is accepted once the address is to come from the document.
  EXPECT_TRUE(m.setMessage(QStringLiteral("Firma"), QString(), QStringLiteral("T"), QString(), false, false, true));
  EXPECT_TRUE(m.setMessage(QStringLiteral("Firma"), QStringLiteral("a@b.pl"), QStringLiteral("T"), QString(), false,
                           false, false));
  EXPECT_FALSE(m.send(QStringList{}));  // not connected
  // An address with a line break never reaches the headers.
  SmtpStandIn server(certificates(), QStringLiteral("starttls"));
  ASSERT_TRUE(server.ready());
  ASSERT_TRUE(connectTo(server));
  // The check in setMessage lets this text through; it is send that refuses it. Written into a
  // header as it stands, the line break would start a Bcc line and add a recipient.
  ASSERT_TRUE(m.setMessage(QStringLiteral("Firma"), QStringLiteral("a@b.pl\r\nBcc: c@d.pl"), QStringLiteral("T"),
                           QString(), false, false, false));
  EXPECT_FALSE(m.send(QStringList{}));
  EXPECT_TRUE(server.messages().isEmpty());
}

// fillPlaceholders is called on the class, so neither a server nor the fixture is needed. Names
// have to match exactly, in upper case, and anything else in angle brackets stays as text.
TEST(MailPlaceholders, AreFilledInOnePass) {
  TestDocument document(QString(), QString(), QStringLiteral("1/05/2017"));
  struct Case {
    const char* name;
    QString text;
    QString expected;
  };
  const std::vector<Case> cases = {
      {"every placeholder", "<NR>|<DATA_WYST>|<DATA_PL>|<DATA_SP>|<ZAMOWIENIE>|<WARTOSC>|<WPLACONO>|<POZOSTALO>",
       "1/05/2017|03-05-2017|17-05-2017|02-05-2017|ZAM/7|1230,5 zł|100 zł|1130,5 zł"},
      {"each occurrence", "<NR> i <NR>", "1/05/2017 i 1/05/2017"},
      {"lower case is text", "<nr> <Data_Wyst>", "<nr> <Data_Wyst>"},
      {"no placeholder", "Dzień dobry", "Dzień dobry"},
      {"an unknown one", "<NUMER>", "<NUMER>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MailService::fillPlaceholders(c.text, document), c.expected);
  }
  // A value that holds a placeholder is inserted as it is.
  document.order = QStringLiteral("<NR>");
  // Number and order point at each other. Replacing one placeholder after the other would fill
  // <NR> with <ZAMOWIENIE> and then replace that too; in one pass each value stays as inserted.
  document.number = QStringLiteral("<ZAMOWIENIE>");
  document.currency = QStringLiteral("EUR");
  // A whole amount is written without decimals, followed by the document's own currency: "100
  // EUR".
  document.gross = 100;
  EXPECT_EQ(MailService::fillPlaceholders(QStringLiteral("<NR>/<ZAMOWIENIE>/<WARTOSC>"), document),
            QStringLiteral("<ZAMOWIENIE>/<NR>/100 EUR"));
}

}  // namespace
