/*
 * Runs the dialog that mails a problem report with copies of the INI file and the log. A click on
 * send fetches the password, checks the reply address, connects, copies the files and sends, and
 * the first step that fails ends the attempt with a message. The dialog closes itself only after a
 * successful send, so the user can otherwise correct the input and try again.
 */
#include "online/suggestions/TFormSuggestions.h"

#include "ui_TFormSuggestions.h"

#include "core/config/IConfiguration.h"
#include "core/ini/IniFile.h"
#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "core/utils/Methods.h"
#include "core/validators/NetworkChecks.h"
#include "database/DataAccess.h"
#include "database/TFormDatabase.h"
#include "online/mail/IMailService.h"
#include "platform/system/AtomicFile.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QString kSenderName = QStringLiteral("Sugestie");

// The business database's size, or -1 when its file is not on this machine.
qint64 databaseSize() {
  if (FormDatabase != nullptr && FormDatabase->getServerName().compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0)
    return -1;
  return getFileSize(DataAccessI::getDatabasePath());
}

}  // namespace

// The configuration and the log are kept as references and must outlive the dialog; the settings
// are copied.
TFormSuggestions::TFormSuggestions(QWidget* owner, IConfiguration& configuration, ILogging& log,
                                   const ErrorReportSettings& settings, const QString& replyAddress,
                                   ReleasePtr<IMailService> mail)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint),
      ui(std::make_unique<Ui::TFormSuggestions>()),
      configuration_(configuration),
      log_(log),
      settings_(settings),
      mail_(mail ? std::move(mail) : newMailService(&log, false)) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("FormSuggestions"));
  setFixedSize(488, 335);
  ui->edtMailAddress->setText(replyAddress);
  connect(ui->btnSend, &QPushButton::clicked, this, &TFormSuggestions::btnSendClick);
  connect(ui->btnCancel, &QPushButton::clicked, this, &TFormSuggestions::btnCancelClick);
}

// The mail service goes with the dialog; its destructor disconnects.
TFormSuggestions::~TFormSuggestions() = default;

// The send button is off during an attempt, so each way out of btnSendClick has to call this with
// true, or the user could not send again.
void TFormSuggestions::setIdle(bool idle) {
  ui->btnSend->setEnabled(idle);
  ui->progressBar->setVisible(!idle);
  ui->progressBar->setEnabled(!idle);
}

QString TFormSuggestions::fetchMailCredential() {
  // Without an address no request is made; the empty result ends the attempt with message 6, just
  // as text that does not decode does.
  if (settings_.credentialAddress.isEmpty()) return QString();
  return unscrambleMailCredential(downloadText(settings_.credentialAddress, true));
}

QString TFormSuggestions::reportSubject() const {
  return QStringLiteral("Uwagi ") + configuration_.getDisplayName() + QLatin1Char(' ') + configuration_.getVersion();
}

QString TFormSuggestions::reportBody(const QString& replyAddress) const {
  QString description;
  // Each line gets its own CRLF, the last one included: "a\nb" becomes "a\r\nb\r\n", and an empty
  // memo still gives one line break.
  for (const QString& line : ui->memoText->toPlainText().split(QLatin1Char('\n')))
    description += line + QStringLiteral("\r\n");
  // __DATE__ and __TIME__ are fixed when this file is compiled, so they tell which build the
  // report comes from, not when it was sent.
  return reportSubject() + QLatin1Char(' ') + QString::fromLatin1(__DATE__) + QLatin1Char(' ') +
         QString::fromLatin1(__TIME__) + QLatin1Char(' ') + QStringLiteral("\nDB VER: ") +
         QString::number(DataAccessI::getDatabaseVersion()) + QStringLiteral("\nSize: ") +
         QString::number(databaseSize()) + QLatin1Char('\n') + description +
         QStringLiteral("\n\n\nAdres e-mail nadawcy: ") + replyAddress;
}

// The file names are appended directly, so the folder must end with a slash. A copy that fails is
// just left out of the list and does not stop the report.
QStringList TFormSuggestions::copyAttachments(const QString& folder) const {
  QStringList paths;
  const QString iniCopy = folder + configuration_.getShortName() + QStringLiteral("_copy.ini");
  if (platform::copyFileAtomically(configuration_.getIniPath(), iniCopy, platform::FileAccess::OwnerOnly))
    paths << iniCopy;
  const QString logCopy = folder + QFileInfo(configuration_.getLogFile()).fileName();
  if (platform::copyFileAtomically(configuration_.getLogFile(), logCopy, platform::FileAccess::OwnerOnly))
    paths << logCopy;
  return paths;
}

void TFormSuggestions::btnSendClick() {
  setIdle(false);
  const QString password = fetchMailCredential();
  const QString replyAddress = ui->edtMailAddress->text().trimmed();
  if (!mail_->isValidAddress(replyAddress)) {
    setIdle(true);
    showMessageById(12);
    return;
  }
  if (password.isEmpty()) {
    setIdle(true);
    showMessageById(6);
    return;
  }
  if (!mail_->connect(settings_.feedbackMailbox, password, settings_.server, settings_.port)) {
    setIdle(true);
    showMessageById(17);
    return;
  }
  // The copies live in a folder of this attempt; whatever the send leaves goes with it.
  QTemporaryDir attachments(configuration_.getTempFolder() + QStringLiteral("zgloszenie-XXXXXX"));
  // Without a temporary folder the report goes out with no attachments. The folder object lives to
  // the end of this method, so the copies still exist while send() runs and are removed
  // afterwards.
  const QStringList paths =
      attachments.isValid() ? copyAttachments(attachments.path() + QLatin1Char('/')) : QStringList();
  // The && keeps send() from running when the message could not be set; either failure shows
  // message 17.
  const bool sent = mail_->setMessage(kSenderName, settings_.officeMailbox, reportSubject(),
                                      reportBody(ui->edtMailAddress->text()), false, false, false) &&
                    mail_->send(paths);
  setIdle(true);
  showMessageById(sent ? 18 : 17);
  if (sent) accept();
}

void TFormSuggestions::btnCancelClick() { reject(); }

void showFormSuggestions(QWidget* owner, IConfiguration& configuration, ILogging& log, const QString& replyAddress) {
  ReleasePtr<IIniFile> iniFile = newIniFile(configuration.getIniPath(), log);
  // The settings are read before the dialog opens, so a change to the INI file counts from the
  // next opening.
  TFormSuggestions form(owner, configuration, log, ErrorReportSettings::read(*iniFile), replyAddress);
  form.exec();
}
