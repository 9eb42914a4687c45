// The error report: its endpoints from the settings, the password fetched over HTTPS, the
// report with fresh copies of the INI file and the log, and the live files left alone.

#include "HttpsStandIn.h"
#include "MessageBoxRecorder.h"
#include "SmtpStandIn.h"
#include "TempHome.h"
#include "TlsFixture.h"

#include "core/config/Editions.h"
#include "core/config/IConfiguration.h"
#include "core/ini/IniFile.h"
#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "online/mail/MailService.h"
#include "online/suggestions/TFormSuggestions.h"
#include "platform/text/Cp1250.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonArray>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kPassword = QString::fromUtf8(SmtpStandIn::kPassword);

class ErrorReportTest : public TlsFixture {
 protected:
  // The base SetUp comes first, since it makes the test CA the trusted one for the HTTPS and mail
  // connections. The log opened here is let go in TlsFixture::TearDown, which runs before the
  // members are destroyed.
  void SetUp() override {
    TlsFixture::SetUp();
    configuration = newConfiguration(2, QStringLiteral("2017.02"), home.root() + QStringLiteral("/program/tocarra"));
    initLogging(configuration->getLogFile(), 1, 0);
    // Gives the log known content before any report, so the attached copy can be compared with it
    // byte for byte.
    getLogging().error(QStringLiteral("wpis w dzienniku przed zgłoszeniem"));
    writeFile(configuration->getIniPath(), "[Admin]\r\nem_kopia=1\r\n");
  }
  ErrorReportSettings settingsFor(const HttpsStandIn& web, const SmtpStandIn& smtp) const {
    ErrorReportSettings settings;
    settings.credentialAddress = web.url(QStringLiteral("/uwagi.txt"));
    settings.server = QStringLiteral("127.0.0.1");
    settings.port = smtp.port();
    settings.feedbackMailbox = QString::fromUtf8(SmtpStandIn::kUser);
    settings.officeMailbox = QStringLiteral("biuro@producent.pl");
    return settings;
  }
  // Scenario with one answer: the password as Base64 of its UTF-8 bytes, so "Hasło!" would be
  // served as "SGFzxYJvIQ==". The key must match the path used in settingsFor.
  static QJsonObject credentialAnswer(const QString& password) {
    return QJsonObject{{"GET /uwagi.txt", QJsonObject{{"body", QString::fromLatin1(password.toUtf8().toBase64())},
                                                      {"content_type", "text/plain; charset=utf-8"}}}};
  }
  // Builds and shows the form with a two-line description. The form takes over the mail service,
  // so its timeouts are set before the move; the cast is unchecked and relies on newMailService
  // making a MailService.
  std::unique_ptr<TFormSuggestions> dialog(const ErrorReportSettings& settings, const QString& reply) {
    auto mail = newMailService(&getLogging(), false);
    static_cast<MailService*>(mail.get())->setTimeouts(3000, 1);
    auto form = std::make_unique<TFormSuggestions>(nullptr, *configuration, getLogging(), settings, reply, std::move(mail));
    form->findChild<QPlainTextEdit*>(QStringLiteral("memoText"))->setPlainText(QStringLiteral("Program zamyka się\nprzy wydruku."));
    form->show();
    return form;
  }
  // The log is in code page 1250, so it is decoded before a search; raw bytes would not match
  // UTF-8 text with Polish letters.
  QString logText() const { return platform::fromCp1250(readFile(configuration->getLogFile())); }
  // Files the report left in the temporary folder.
  QStringList leftovers() const {
    QStringList found;
    // Hidden files and subfolders are included, so a copy left under a dot name or deeper down is
    // found too. Empty folders are not reported.
    QDirIterator it(configuration->getTempFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) found << it.next();
    return found;
  }

  // Declared first and so destroyed last, after the configuration whose paths lie under it.
  TempHome home;
  MessageBoxRecorder boxes;
  ReleasePtr<IConfiguration> configuration;
};

TEST_F(ErrorReportTest, AReportGoesOutWithCopiesAndTheLiveFilesStay) {
  HttpsStandIn web(certificates(), credentialAnswer(kPassword));
  SmtpStandIn smtp(certificates(), QStringLiteral("starttls"));
  ASSERT_TRUE(web.ready() && smtp.ready()) << web.errors().toStdString() << smtp.errors().toStdString();
  // Both files are read before the form exists; these bytes are the reference for the attachments
  // and for the live files afterwards.
  const QByteArray ini = readFile(configuration->getIniPath());
  const QByteArray log = readFile(configuration->getLogFile());
  // The spaces around the address are deliberate: the end of the body is checked with them still
  // there.
  auto form = dialog(settingsFor(web, smtp), QStringLiteral(" klient@firma.pl "));
  // Pictures are taken only when the variable names a folder. The form is set back to idle before
  // the click below.
  if (qEnvironmentVariableIsSet("TOCARRA_SCREENSHOTS")) {
    form->grab().save(qEnvironmentVariable("TOCARRA_SCREENSHOTS") + QStringLiteral("/error_report.png"));
    form->setIdle(false);
    form->grab().save(qEnvironmentVariable("TOCARRA_SCREENSHOTS") + QStringLiteral("/error_report_sending.png"));
    form->setIdle(true);
  }
  // The checks follow without waiting, so they rely on the whole sending being over when the click
  // returns.
  QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("btnSend")), Qt::LeftButton);
  // Fatal on a wrong count, because the next line indexes the list.
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, getMessage(18).text);
  EXPECT_EQ(form->result(), QDialog::Accepted);

  ASSERT_EQ(smtp.messages().size(), 1);
  const QJsonObject report = smtp.messages()[0];
  EXPECT_EQ(report["subject"].toString(), QStringLiteral("Uwagi Tocarra Zevra 2017.02"));
  EXPECT_EQ(report["from_name"].toString(), QStringLiteral("Sugestie"));
  EXPECT_EQ(report["rcpt_tos"].toArray(), QJsonArray{"biuro@producent.pl"});
  const QString body = report["body"].toString();
  EXPECT_TRUE(body.startsWith(QStringLiteral("Uwagi Tocarra Zevra 2017.02 "))) << body.toStdString();
  // With no database here both figures are -1, and the description starts on the line right after
  // them.
  EXPECT_TRUE(body.contains(QStringLiteral("\nDB VER: -1\nSize: -1\nProgram zamyka się\n")));
  EXPECT_TRUE(body.endsWith(QStringLiteral("\n\n\nAdres e-mail nadawcy:  klient@firma.pl "))) << body.toStdString();
  const QJsonArray files = report["attachments"].toArray();
  ASSERT_EQ(files.size(), 2);
  EXPECT_EQ(files[0].toObject()["filename"].toString(), QStringLiteral("Tocarra_copy.ini"));
  // Equal hashes show that the attached copy has the same bytes as the INI file read at the start.
  EXPECT_EQ(files[0].toObject()["sha256"].toString(),
            QString::fromLatin1(QCryptographicHash::hash(ini, QCryptographicHash::Sha256).toHex()));
  EXPECT_EQ(files[1].toObject()["filename"].toString(), QStringLiteral("logs"));
  // Compared with the log as it was before the form was made, so an entry written before the copy
  // is taken would make this fail.
  EXPECT_EQ(files[1].toObject()["sha256"].toString(),
            QString::fromLatin1(QCryptographicHash::hash(log, QCryptographicHash::Sha256).toHex()));
  // The live INI file and log are where they were; the copies are gone.
  EXPECT_EQ(readFile(configuration->getIniPath()), ini);
  // Only the beginning is compared, because sending may add entries to the live log.
  EXPECT_TRUE(readFile(configuration->getLogFile()).startsWith(log));
  EXPECT_FALSE(QFile::exists(configuration->getDataFolder() + QStringLiteral("Tocarra_copy.ini")));
  EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(QLatin1Char(' ')).toStdString();
  // The password was fetched over HTTPS and is nowhere in the log.
  ASSERT_EQ(web.requests().size(), 1);
  EXPECT_EQ(web.requests()[0]["path"].toString(), QStringLiteral("/uwagi.txt"));
  // Searches the decoded text of the whole log, including whatever was written while sending.
  EXPECT_FALSE(logText().contains(kPassword));
}

// The wrong password is still valid Base64, so fetching and decoding work and the failure comes
// from the mail server. Message 17 is expected, in place of 18 for a sent report.
TEST_F(ErrorReportTest, AFailedReportSaysSoAndLeavesNothingBehind) {
  HttpsStandIn web(certificates(), credentialAnswer(QStringLiteral("złe hasło")));
  SmtpStandIn smtp(certificates(), QStringLiteral("starttls"));
  ASSERT_TRUE(web.ready() && smtp.ready());
  auto form = dialog(settingsFor(web, smtp), QStringLiteral("klient@firma.pl"));
  form->btnSendClick();
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, getMessage(17).text);
  // The form stays open with its button enabled and its text kept, so the user can try again
  // without retyping.
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(form->findChild<QPushButton*>(QStringLiteral("btnSend"))->isEnabled());
  EXPECT_EQ(form->findChild<QPlainTextEdit*>(QStringLiteral("memoText"))->toPlainText(),
            QStringLiteral("Program zamyka się\nprzy wydruku."));
  EXPECT_TRUE(smtp.messages().isEmpty());
  EXPECT_TRUE(leftovers().isEmpty());
  EXPECT_TRUE(QFile::exists(configuration->getLogFile()));
}

TEST_F(ErrorReportTest, WithoutEndpointsOrAReplyAddressNothingIsSent) {
  SmtpStandIn smtp(certificates(), QStringLiteral("starttls"));
  HttpsStandIn web(certificates(), credentialAnswer(kPassword));
  // The third argument picks the self-signed certificate, which the test CA did not sign.
  HttpsStandIn untrusted(certificates(), credentialAnswer(kPassword), true);
  ASSERT_TRUE(smtp.ready() && web.ready() && untrusted.ready());
  struct Case {
    const char* name;
    ErrorReportSettings settings;
    QString reply;
    int message;
  };
  // Only the scheme changes; host, port and path stay those of the working server, so the refusal
  // can only be due to plain HTTP.
  ErrorReportSettings plainHttp = settingsFor(web, smtp);
  plainHttp.credentialAddress.replace(QStringLiteral("https://"), QStringLiteral("http://"));
  ErrorReportSettings noCertificateCheck = settingsFor(untrusted, smtp);
  // The first three cases end in message 6 because no password can be had. The last has working
  // endpoints, but a reply of two spaces counts as none and gives message 12.
  const std::vector<Case> cases = {
      {"an installation without endpoints", ErrorReportSettings{}, QStringLiteral("klient@firma.pl"), 6},
      {"the password text over plain HTTP", plainHttp, QStringLiteral("klient@firma.pl"), 6},
      {"a server no trusted CA vouches for", noCertificateCheck, QStringLiteral("klient@firma.pl"), 6},
      {"no reply address", settingsFor(web, smtp), QStringLiteral("  "), 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the boxes of earlier cases would add up and the count of one would fail from
    // the second case on.
    boxes.clear();
    auto form = dialog(c.settings, c.reply);
    form->btnSendClick();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, getMessage(c.message).text);
  }
  // Checked after all cases: not even a login was tried, so each report stopped before the mail
  // server was asked to authenticate.
  EXPECT_TRUE(smtp.authAttempts().isEmpty());
  EXPECT_TRUE(smtp.messages().isEmpty());
  // Escape in the description closes the dialog without sending.
  auto form = dialog(settingsFor(web, smtp), QStringLiteral("klient@firma.pl"));
  // The key goes to the text field and not to the form, so this also covers Escape getting past
  // the editor that has the focus.
  QTest::keyClick(form->findChild<QPlainTextEdit*>(QStringLiteral("memoText")), Qt::Key_Escape);
  EXPECT_EQ(form->result(), QDialog::Rejected);
  EXPECT_FALSE(form->isVisible());
}

// Blanks and the line end around the text are ignored, as a served text file may end in CRLF. Text
// that is not Base64 gives an empty string, and so does empty input; the comparison treats null
// and empty strings alike.
TEST(ErrorReportCredential, IsTheBase64OfThePassword) {
  EXPECT_EQ(unscrambleMailCredential(QStringLiteral("  SGFzxYJvIQ==\r\n")), QStringLiteral("Hasło!"));
  EXPECT_EQ(unscrambleMailCredential(QStringLiteral("to nie base64!")), QString());
  EXPECT_EQ(unscrambleMailCredential(QString()), QString());
}

}  // namespace
