// "E - mail" of the issue tab against an SMTP stand-in on 127.0.0.1 that trusts only the
// test CA: the document saved and mailed as PDF to the purchaser's contact address, to every
// purchaser of a group at its own address, nothing after a cancelled dialog, and a refused
// message told while the document stays saved.

#include "IssuingFixture.h"
#include "ModalAnswerer.h"
#include "SmtpStandIn.h"

#include "online/mail/MailService.h"
#include "online/mail/TFormMailServiceConfig.h"
#include "platform/net/NetworkState.h"
#include "platform/net/TlsTrust.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

class IssuePageMailTest : public IssuingFixture {
 protected:
  static void SetUpTestSuite() { certificates() = std::make_unique<TestCertificates>(); }
  static void TearDownTestSuite() { certificates().reset(); }
  static std::unique_ptr<TestCertificates>& certificates() {
    static std::unique_ptr<TestCertificates> made;
    return made;
  }

  void SetUp() override {
    IssuingFixture::SetUp();
    ASSERT_TRUE(certificates() && certificates()->ok()) << "openssl could not make the test certificates";
    platform::setTrustedCaFile(certificates()->caFile());
    platform::setNetworkConnectionOverride(true);
  }
  void TearDown() override {
    window.reset();
    mail.reset();
    platform::setTrustedCaFile(QString());
    platform::setNetworkConnectionOverride(std::nullopt);
    IssuingFixture::TearDown();
  }

  // The stand-in, the seller's mail settings pointing at it and the window with a mail
  // service of its own.
  void startWith(int refuseData = 0) {
    server = std::make_unique<SmtpStandIn>(*certificates(), QStringLiteral("starttls"), refuseData);
    ASSERT_TRUE(server->ready()) << server->errors().toStdString();
    exec(QStringLiteral("UPDATE SPRZEDAWCY SET EMAIL = ?, MNADAWCA = 'Serwis Żółw', SERWER = '127.0.0.1', PORT = ?, "
                        "MTEMAT1 = 'Faktura <NR>', MTRESC1 = 'W załączniku faktura <NR> na kwotę <WARTOSC>.' "
                        "WHERE IDENT = 'SERWIS'"),
         {QString::fromUtf8(SmtpStandIn::kUser), server->port()});
    exec(QStringLiteral("UPDATE KONTRAHENCI SET EMAIL2 = 'ksiegowosc@zgoda.pl' WHERE IDENT = 'ZGODA'"));
    mail = newMailService(&getLogging(), true);
    static_cast<MailService*>(mail.get())->setTimeouts(3000, 5);
    startIssuing(mail.get());
  }

  // Answers the send dialog: the password typed, "Wyślij" pressed; the recipient shown is kept.
  std::unique_ptr<ModalAnswerer<TFormMailServiceConfig>> sendDialog() {
    return std::make_unique<ModalAnswerer<TFormMailServiceConfig>>([this](TFormMailServiceConfig* dialog) {
      auto* recipient = dialog->findChild<QLineEdit*>(QStringLiteral("edtOdbiorcaMail"));
      dialogRecipient = recipient ? recipient->text() : QString();
      recipientShown = recipient && recipient->isVisibleTo(dialog);
      // With TOCARRA_SCREENSHOTS set, the dialog as it opened is kept there.
      if (const QString folder = qEnvironmentVariable("TOCARRA_SCREENSHOTS"); !folder.isEmpty())
        dialog->grab().save(QStringLiteral("%1/send_dialog_%2.png").arg(folder).arg(recipientShown ? 1 : 0));
      dialog->findChild<QLineEdit*>(QStringLiteral("edtNadawcaPassword"))
          ->setText(QString::fromUtf8(SmtpStandIn::kPassword));
      dialog->findChild<QAbstractButton*>(QStringLiteral("sbtnMail"))->click();
    });
  }

  QStringList recipientsOf(const QJsonObject& message) const {
    QStringList to;
    for (const QJsonValue& address : message.value(QStringLiteral("rcpt_tos")).toArray()) to << address.toString();
    return to;
  }

  ReleasePtr<IMailService> mail;
  std::unique_ptr<SmtpStandIn> server;
  QString dialogRecipient;
  bool recipientShown = false;
};

TEST_F(IssuePageMailTest, TheDocumentIsSavedAndMailedToThePurchasersContactAddress) {
  startWith();
  newInvoice();
  const auto dialog = sendDialog();
  button("sbtnMail")->click();
  ASSERT_EQ(dialog->answered(), 1);
  EXPECT_EQ(dialogRecipient, QStringLiteral("ksiegowosc@zgoda.pl"));
  EXPECT_TRUE(recipientShown);
  EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();

  EXPECT_EQ(invoices(QStringLiteral("1/03/2017")), 1);
  const QList<QJsonObject> messages = server->messages();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(recipientsOf(messages[0]), QStringList{QStringLiteral("ksiegowosc@zgoda.pl")});
  EXPECT_EQ(messages[0].value(QStringLiteral("subject")).toString(), QStringLiteral("Faktura 1/03/2017"));
  EXPECT_EQ(messages[0].value(QStringLiteral("body")).toString().trimmed(),
            QStringLiteral("W załączniku faktura 1/03/2017 na kwotę 123 zł."));
  const QJsonArray attachments = messages[0].value(QStringLiteral("attachments")).toArray();
  ASSERT_EQ(attachments.size(), 1);
  EXPECT_TRUE(attachments[0].toObject().value(QStringLiteral("filename")).toString().startsWith(
      QStringLiteral("Faktura_1_03_2017_")));
  // The next number; "Odśwież po zapisie" started a new document.
  EXPECT_EQ(number(), QStringLiteral("2/03/2017"));
  EXPECT_EQ(items().getCount(), 0);
}

TEST_F(IssuePageMailTest, ACancelledDialogSavesAndSendsNothing) {
  startWith();
  newInvoice();
  ModalAnswerer<TFormMailServiceConfig> cancel([](TFormMailServiceConfig* dialog) {
    dialog->findChild<QAbstractButton*>(QStringLiteral("btnAnuluj"))->click();
  });
  button("sbtnMail")->click();
  ASSERT_EQ(cancel.answered(), 1);
  EXPECT_EQ(invoices(), 0);
  EXPECT_TRUE(server->messages().isEmpty());
  EXPECT_EQ(number(), QStringLiteral("1/03/2017"));
  EXPECT_EQ(items().getCount(), 1);
}

TEST_F(IssuePageMailTest, EveryPurchaserOfTheGroupGetsItsOwnDocumentAtItsOwnAddressOverOneConnection) {
  startWith();
  purchaserWithMail("ALFA", "Alfa", "alfa@example.pl");
  purchaserWithMail("BETA", "Beta", "beta@example.pl");
  purchaserWithMail("BRAK", "Bez adresu", "");
  purchaserWithMail("GAMMA", "Gamma", "gamma@example.pl");
  newInvoice(QString());
  chooseGroupForAll({QStringLiteral("ALFA"), QStringLiteral("BETA"), QStringLiteral("BRAK"), QStringLiteral("GAMMA")});
  const auto dialog = sendDialog();
  button("sbtnMail")->click();
  ASSERT_EQ(dialog->answered(), 1);
  EXPECT_FALSE(recipientShown);

  // The purchaser without an address is told once; its document is stored all the same.
  EXPECT_EQ(shown, QStringList{message(13, QStringLiteral("BRAK"))});
  EXPECT_EQ(invoices(), 4);
  const QList<QJsonObject> messages = server->messages();
  ASSERT_EQ(messages.size(), 3);
  const std::pair<const char*, const char*> expected[] = {
      {"alfa@example.pl", "Faktura 1/03/2017"}, {"beta@example.pl", "Faktura 2/03/2017"},
      {"gamma@example.pl", "Faktura 4/03/2017"}};
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(recipientsOf(messages[n]), QStringList{QString::fromUtf8(expected[n].first)}) << n;
    EXPECT_EQ(messages[n].value(QStringLiteral("subject")).toString(), QString::fromUtf8(expected[n].second)) << n;
  }
  EXPECT_EQ(value(QStringLiteral("SELECT ID_KONTRAHENTA FROM LUMENO WHERE NR_LUMENO = '3/03/2017'")).toString().trimmed(),
            QStringLiteral("BRAK"));
  // The dialog's check of the login, then one connection for all three messages.
  EXPECT_EQ(server->authAttempts(), QStringList(2, QStringLiteral("LOGIN ok")));
  EXPECT_EQ(items().getCount(), 0);
}

TEST_F(IssuePageMailTest, ARefusedMessageIsToldAndTheDocumentStaysSaved) {
  // Refused twice: the mail service tries once more on a new connection.
  startWith(2);
  newInvoice();
  const auto dialog = sendDialog();
  button("sbtnMail")->click();
  ASSERT_EQ(dialog->answered(), 1);
  EXPECT_EQ(shown, QStringList{message(17)});
  EXPECT_EQ(invoices(QStringLiteral("1/03/2017")), 1);
  EXPECT_TRUE(server->messages().isEmpty());
  EXPECT_EQ(number(), QStringLiteral("2/03/2017"));
}

}  // namespace
