// The send-e-mail dialog over a stand-in mail service: collapsing, the sender address
// check, the remembered password and the INI switches.

#include "FakeMailService.h"

#include "MessageBoxRecorder.h"
#include "TempHome.h"
#include "WindowFit.h"
#include "core/config/Editions.h"
#include "core/config/IConfiguration.h"
#include "core/ini/IniFile.h"
#include "core/log/Logging.h"
#include "core/utils/Methods.h"
#include "online/mail/TFormMailServiceConfig.h"
#include "platform/text/Cp1250.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Stops the whole run when a control is missing or has another type, so callers can use the result
// without checking it for null.
template <class T>
T* child(QWidget* parent, const char* name) {
  T* widget = parent->findChild<T*>(QString::fromLatin1(name));
  if (!widget) qFatal("no control %s", name);
  return widget;
}

// Sets a field's text as typing would, then leaves it for the next field.
void typeAndLeave(QLineEdit* field, QWidget* next, const QString& text) {
  // The field needs the focus first, because only a field that has it can lose it. setText alone
  // does not count as leaving; moving the focus to next does, and processEvents lets the dialog
  // react before the test looks.
  field->setFocus(Qt::MouseFocusReason);
  field->setText(text);
  next->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
}

}  // namespace

// Qt Test runs the private slots as tests, with init() before and cleanup() after each one. The
// helpers stand in the plain private section so that they are not taken for tests.
class MailDialogTest : public QObject {
  Q_OBJECT

 private:
  // Everything the dialog needs except the password, which it reads from its own file. Tests start
  // from this and spoil a single field.
  MailServiceSenderData fullSender() const {
    MailServiceSenderData data;
    data.email = QStringLiteral("sprzedawca@firma.pl");
    data.sender = QStringLiteral("Firma Żuraw");
    data.server = QStringLiteral("poczta.firma.pl");
    data.topic = QStringLiteral("Faktura <NR>");
    data.content = QStringLiteral("Dzień dobry,\nw załączeniu faktura.\n\n");
    data.port = 587;
    return data;
  }
  // Shown with show() and not exec(), so the test keeps control and can click, read fields and ask
  // for the result itself.
  std::unique_ptr<TFormMailServiceConfig> dialog(const MailServiceSenderData& sender, bool fromDocument = false,
                                                 const QString& recipient = QStringLiteral("klient@odbiorca.pl")) {
    auto form = std::make_unique<TFormMailServiceConfig>(nullptr, mail, *configuration, *ini, nullptr, getLogging(),
                                                         sender, fromDocument, recipient);
    form->show();
    QApplication::processEvents();
    return form;
  }
  // The window on each screen the program is looked at on, as the program places it: its
  // frame inside, no text cut. Pictures of it there with TOCARRA_SCREENSHOTS set.
  void look(QWidget* window, const QString& name) {
    const QStringList faults = lookOnScreens(window, name);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }
  QString passwordFile() const { return configuration->getMailSettingsFile(); }

  std::unique_ptr<TempHome> home;
  ReleasePtr<IConfiguration> configuration;
  ReleasePtr<IIniFile> ini;
  FakeMailService mail;

 private slots:
  void init() {
    home = std::make_unique<TempHome>();
    // The program folder is made first, since the configuration is given a path inside it.
    QDir().mkpath(home->root() + QStringLiteral("/program"));
    configuration = newConfiguration(2, QStringLiteral("2017.02"), home->root() + QStringLiteral("/program/tocarra"));
    initLogging(configuration->getLogFile(), 1, 1);
    ini = newIniFile(configuration->getIniPath(), getLogging());
    // One test object serves all the slots, so the switches and records of the test before are
    // replaced by fresh ones.
    mail = FakeMailService();
  }
  void cleanup() {
    // Released in the reverse order of init(), with the folder going last, after the objects that
    // work with files in it.
    ini.reset();
    configuration.reset();
    home.reset();
  }

  void completeSettingsOpenCollapsed() {
    // With the password stored, the settings from fullSender() are complete and the dialog opens
    // collapsed.
    writeSecretFile(passwordFile(), QStringLiteral("hasło"));
    auto form = dialog(fullSender());
    QVERIFY(form->isCollapsed());
    // Collapsing takes 386 pixels off the full height of 510, which leaves 124.
    QCOMPARE(form->height(), 510 - 386);
    QCOMPARE(child<QLabel>(form.get(), "lblSender")->toolTip(), QStringLiteral("sprzedawca@firma.pl"));
    QCOMPARE(child<QLabel>(form.get(), "lblReceiver")->toolTip(), QStringLiteral("klient@odbiorca.pl"));
    // The summary is the topic, a colon and the first line of the text; the dots stand for the
    // lines left out.
    QCOMPARE(child<QLabel>(form.get(), "lblMailContent")->toolTip(), QStringLiteral("Faktura <NR>: Dzień dobry,..."));
    QVERIFY(child<QToolButton>(form.get(), "btnMaximize")->isVisible());
    QVERIFY(!child<QToolButton>(form.get(), "btnMinimize")->isVisible());
    QCOMPARE(child<QFrame>(form.get(), "panelSender")->height(), 20);
    look(form.get(), QStringLiteral("mail_dialog_collapsed"));
    QTest::mouseClick(child<QToolButton>(form.get(), "btnMaximize"), Qt::LeftButton);
    QVERIFY(!form->isCollapsed());
    QCOMPARE(form->height(), 510);
    QCOMPARE(child<QFrame>(form.get(), "panelSender")->height(), 165);
    // The panels follow each other without gaps: the recipient starts at 165, where the sender
    // ends, the mail at 230, and the buttons at 230 + 218 = 448.
    QCOMPARE(child<QFrame>(form.get(), "panelReceiver")->y(), 165);
    QCOMPARE(child<QFrame>(form.get(), "panelMail")->geometry(), QRect(0, 230, 433, 218));
    QCOMPARE(child<QFrame>(form.get(), "panelButtons")->y(), 448);
    QVERIFY(!child<QLabel>(form.get(), "lblSender")->isVisible());
    look(form.get(), QStringLiteral("mail_dialog_expanded"));
  }

  void longSummariesEndInAnEllipsisWithinTheWindow() {
    writeSecretFile(passwordFile(), QStringLiteral("hasło"));
    MailServiceSenderData sender = fullSender();
    sender.email = QStringLiteral("dzial.ksiegowosci.i.rozliczen.miedzynarodowych@przedsiebiorstwo-uslugowe.com.pl");
    sender.topic = QStringLiteral("Faktura VAT nr <NR> za usługi serwisowe wykonane w okresie rozliczeniowym");
    auto form = dialog(sender, false, QStringLiteral("a@b.pl,zarzad@spolka-z-bardzo-dluga-nazwa-firmy.com.pl"));
    QVERIFY(form->isCollapsed());
    for (const char* name : {"lblSender", "lblReceiver", "lblMailContent"}) {
      auto* label = child<QLabel>(form.get(), name);
      // The text ends in the single character U+2026, not in three dots. The tooltip checks
      // elsewhere read the full summary, the label shows the shortened one.
      QVERIFY2(label->text().endsWith(QChar(0x2026)), name);
      QVERIFY2(label->geometry().right() < form->width(), name);
    }
    look(form.get(), QStringLiteral("mail_dialog_collapsed_long"));
  }

  void incompleteSettingsOpenExpandedAndTheSummaryFollowsTheFields() {
    MailServiceSenderData sender = fullSender();
    sender.content.clear();
    auto form = dialog(sender);  // no password either
    QVERIFY(!form->isCollapsed());
    // Collapsing by hand is possible even while settings are missing.
    QTest::mouseClick(child<QToolButton>(form.get(), "btnMinimize"), Qt::LeftButton);
    // With no text the summary is the topic alone, without the colon and the dots.
    QCOMPARE(child<QLabel>(form.get(), "lblMailContent")->toolTip(), QStringLiteral("Faktura <NR>"));
    // The recipient comes with each document: its panel is hidden and nothing collapses on it.
    auto other = dialog(fullSender(), true, QString());
    QVERIFY(!child<QFrame>(other.get(), "panelReceiver")->isVisible());
    QVERIFY(!other->isCollapsed());
    look(other.get(), QStringLiteral("mail_dialog_recipient_from_documents"));
  }

  void leavingTheSenderAddressChecksItAndSuggestsTheServer() {
    MailServiceSenderData sender = fullSender();
    auto form = dialog(sender);
    auto* address = child<QLineEdit>(form.get(), "edtNadawcaMail");
    auto* server = child<QLineEdit>(form.get(), "edtNadawcaServer");
    auto* port = child<QLineEdit>(form.get(), "edtNadawcaPort");
    auto* name = child<QLineEdit>(form.get(), "edtNadawcaNazwa");
    // Has to exist before the invalid address is entered, so that the box is recorded.
    MessageBoxRecorder boxes;
    // A known mail domain fills in both the server and the port.
    typeAndLeave(address, name, QStringLiteral("jan.kowalski@gmail.com"));
    QCOMPARE(server->text(), QStringLiteral("smtp.gmail.com"));
    QCOMPARE(port->text(), QStringLiteral("465"));
    // An unknown domain suggests nothing and leaves the values that are there, here those of the
    // address before. It is no error either, so no box appears.
    typeAndLeave(address, name, QStringLiteral("jan@firma-nieznana.pl"));
    QCOMPARE(server->text(), QStringLiteral("smtp.gmail.com"));
    QVERIFY(boxes.boxes().empty());
    typeAndLeave(address, name, QStringLiteral("jan.kowalski"));
    QCOMPARE(boxes.boxes().size(), size_t(1));
    QCOMPARE(boxes.boxes()[0].text, QStringLiteral("Wybrano niewłaściwy adres e-mail"));
    // The rejected address is cleared, while the field that received the focus keeps its text.
    QVERIFY(address->text().isEmpty());
    QCOMPARE(name->text(), QStringLiteral("Firma Żuraw"));
  }

  void aRememberedPasswordComesBackWholeAndIsNeverLogged() {
    const QString password = QStringLiteral("Zażółć-gęślą-jaźń-0123456789-abcdefghij!");
    // Guards the test's own data: the password has to stay this long to show that nothing is cut
    // off.
    QCOMPARE(password.size(), 40);
    MailServiceSenderData sender = fullSender();
    {
      auto form = dialog(sender);
      child<QLineEdit>(form.get(), "edtNadawcaPassword")->setText(password);
      child<QCheckBox>(form.get(), "checkPassword")->setChecked(true);
      QTest::mouseClick(child<QPushButton>(form.get(), "sbtnMail"), Qt::LeftButton);
      QCOMPARE(form->result(), int(QDialog::Accepted));
    }
    // The fake keeps what it was handed, so this checks the way to the service; the second dialog
    // below checks the way through the file.
    QCOMPARE(mail.connections.back().password, password);
    // The permissions are masked with the rights that must be absent, so the result has to be
    // empty: no reading by the group or others, no writing by others.
    QCOMPARE(QFileInfo(passwordFile()).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
             QFileDevice::Permissions());
    auto again = dialog(sender);
    QCOMPARE(child<QLineEdit>(again.get(), "edtNadawcaPassword")->text(), password);
    QVERIFY(child<QCheckBox>(again.get(), "checkPassword")->isChecked());
    // Decoded from CP1250 first, since the Polish letters in the raw bytes would not match and the
    // check would prove nothing.
    QVERIFY(!platform::fromCp1250(readFile(configuration->getLogFile())).contains(password));
    QCOMPARE(readSecretFile(passwordFile()), password);
  }

  void theOlderPasswordFilesAreReadAndGoOnceStoredTheNewWay() {
    // The plain INI file of older versions in the program folder.
    writeFile(configuration->getLegacyMailFile(), platform::toCp1250(QStringLiteral("[Mail]\r\nMail=stare hasło\r\n")));
    MailServiceSenderData sender = fullSender();
    {
      auto form = dialog(sender);
      QCOMPARE(child<QLineEdit>(form.get(), "edtNadawcaPassword")->text(), QStringLiteral("stare hasło"));
      QVERIFY(child<QCheckBox>(form.get(), "checkPassword")->isChecked());
      // Called directly in place of a click. The fake connects by default, so the password is
      // stored the new way.
      form->sbtnMailClick();
    }
    // The old file goes only in this step; opening the dialog and reading from it was not enough.
    QVERIFY(!QFile::exists(configuration->getLegacyMailFile()));
    QCOMPARE(readSecretFile(passwordFile()), QStringLiteral("stare hasło"));
    // The old scrambled mail.dat is read once and rewritten.
    writeFile(passwordFile(), scrambleText("abc"));
    {
      auto form = dialog(sender);
      QCOMPARE(child<QLineEdit>(form.get(), "edtNadawcaPassword")->text(), QStringLiteral("abc"));
      // Unticked: a successful connection removes the file.
      child<QCheckBox>(form.get(), "checkPassword")->setChecked(false);
      form->sbtnMailClick();
    }
    QVERIFY(!QFile::exists(passwordFile()));
  }

  void sendingHandsTheFieldsToTheServiceAndKeepsTheDialogOnFailure() {
    // Set before the dialog is made, because the checkboxes take their state from the INI file
    // when it opens.
    ini->setBool(QStringLiteral("Admin"), QStringLiteral("em_kopia"), true);
    MailServiceSenderData sender = fullSender();
    sender.email = QStringLiteral("  sprzedawca@firma.pl ");
    auto form = dialog(sender);
    QVERIFY(child<QCheckBox>(form.get(), "checkCopy")->isChecked());
    QVERIFY(!child<QCheckBox>(form.get(), "checkPrint")->isChecked());
    // An empty port is passed to the service as 0 and not stopped in the dialog, unlike a text
    // that is no number.
    child<QLineEdit>(form.get(), "edtNadawcaPort")->clear();
    child<QCheckBox>(form.get(), "checkPrint")->setChecked(true);
    mail.connects = false;
    form->sbtnMailClick();
    // Rejected is also the result of a dialog that was never closed, so the visibility check after
    // it shows that the dialog is still open.
    QCOMPARE(form->result(), int(QDialog::Rejected));
    QVERIFY(form->isVisible());
    QCOMPARE(mail.connections.size(), size_t(1));
    // The blanks around the address were removed before it was handed over.
    QCOMPARE(mail.connections[0].email, QStringLiteral("sprzedawca@firma.pl"));
    QCOMPARE(mail.connections[0].port, quint16(0));  // an empty port
    // After a failed connection the message is not even offered to the service.
    QVERIFY(mail.messages.empty());
    // The button must be usable again, or the user could not try once more after correcting the
    // settings.
    QVERIFY(child<QPushButton>(form.get(), "sbtnMail")->isEnabled());
    // The switches are stored even though nothing was sent; Cancel keeps them.
    QTest::mouseClick(child<QPushButton>(form.get(), "btnAnuluj"), Qt::LeftButton);
    QVERIFY(ini->getBool(QStringLiteral("Admin"), QStringLiteral("em_druk"), false));
    QVERIFY(ini->getBool(QStringLiteral("Admin"), QStringLiteral("em_kopia"), false));

    // A port that is no number is refused before any connection.
    auto second = dialog(fullSender());
    child<QLineEdit>(second.get(), "edtNadawcaPort")->setText(QStringLiteral("58x"));
    MessageBoxRecorder boxes;
    second->sbtnMailClick();
    // Still the one connection of the first dialog: "58x" was stopped before the service was
    // called.
    QCOMPARE(mail.connections.size(), size_t(1));
    QCOMPARE(boxes.boxes().size(), size_t(1));

    // Connected and accepted: the message as typed, the dialog closes with OK.
    mail.connects = true;
    child<QLineEdit>(second.get(), "edtNadawcaPort")->setText(QStringLiteral("587"));
    second->sbtnMailClick();
    QCOMPARE(second->result(), int(QDialog::Accepted));
    QCOMPARE(mail.messages.size(), size_t(1));
    QCOMPARE(mail.messages[0].recipients, QStringLiteral("klient@odbiorca.pl"));
    QCOMPARE(mail.messages[0].body, QStringLiteral("Dzień dobry,\nw załączeniu faktura.\n\n"));
    // Nobody ticked these boxes in the second dialog. It read them from the INI file, where the
    // copy was set at the start and the print switch was stored by the first dialog.
    QVERIFY(mail.messages[0].copyToSender);
    QVERIFY(mail.messages[0].printAfterSend);
  }
};

// Provides main() with a QApplication, which widgets need. The .moc file has to be included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(MailDialogTest)
#include "TFormMailServiceConfig_test.moc"
