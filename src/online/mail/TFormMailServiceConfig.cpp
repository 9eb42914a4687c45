/*
 * Collects the sender's settings, the recipient and the message, and hands them to the mail
 * service when the send button is clicked. The constructor fills the fields from the given sender
 * data, the INI file and the stored password; showing the dialog then folds it to summary lines if
 * no field is empty. A click on the send button connects first and passes the message on only when
 * that worked, and the password is stored only when both succeed. collapsed_ records which of the
 * two sizes the window has.
 */
#include "online/mail/TFormMailServiceConfig.h"

#include "ui_TFormMailServiceConfig.h"

#include "core/colors/Colors.h"
#include "core/config/IConfiguration.h"
#include "core/ini/IniFile.h"
#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "core/utils/Methods.h"
#include "core/validators/Validators.h"
#include "online/mail/IMailService.h"
#include "platform/text/ErrorText.h"

#include <QFileInfo>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QRegularExpression>

namespace {

const QString kAdmin = QStringLiteral("Admin");
const QString kCopyKey = QStringLiteral("em_kopia");
const QString kPrintKey = QStringLiteral("em_druk");
const QString kSource = QStringLiteral("CommonCode\\forms\\FormMailServiceConfig TFormMailServiceConfig::");
constexpr int kCollapsedPanel = 20;
// The window is 510 high when open and 510 - 386 = 124 when folded. Folding subtracts and
// unfolding adds the same number, so both states return exactly; kTopChange does the same for the
// top edge.
constexpr int kHeightChange = 386;
constexpr int kTopChange = 160;
constexpr int kSenderHeight = 165;
constexpr int kReceiverHeight = 65;
constexpr int kMailHeight = 218;

// Cuts the text to the width the label has at the call; a later change of width does not cut it
// anew.
void setElided(QLabel* label, const QString& text, Qt::TextElideMode mode) {
  label->setText(label->fontMetrics().elidedText(text, mode, label->width()));
  label->setToolTip(text);
}

}  // namespace

TFormMailServiceConfig::TFormMailServiceConfig(QWidget* owner, IMailService& mail, IConfiguration& configuration,
                                               IIniFile& iniFile, IColors* colors, ILogging& log,
                                               const MailServiceSenderData& sender, bool recipientFromDocument,
                                               const QString& recipient)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint),
      ui(std::make_unique<Ui::TFormMailServiceConfig>()),
      mail_(mail),
      configuration_(configuration),
      iniFile_(iniFile),
      colors_(colors),
      log_(log),
      recipientFromDocument_(recipientFromDocument) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("FormMailServiceConfig"));
  setFixedSize(433, 510);
  ui->checkPassword->setToolTip(QStringLiteral("Hasło zostanie zapisane w pliku: ") +
                                configuration_.getMailSettingsFile());
  loadPassword();
  // Even when hidden, the recipient field is filled, goes to setMessage and, if empty, keeps
  // FormActivate from folding the dialog.
  ui->panelReceiver->setVisible(!recipientFromDocument_);
  ui->edtOdbiorcaMail->setText(recipient);
  ui->edtNadawcaMail->setText(sender.email);
  ui->edtNadawcaServer->setText(sender.server);
  ui->edtNadawcaNazwa->setText(sender.sender);
  ui->edtMailTemat->setText(sender.topic);
  ui->edtMailText->setPlainText(sender.content);
  ui->edtNadawcaPort->setText(QString::number(sender.port));
  ui->checkCopy->setChecked(iniFile_.getBool(kAdmin, kCopyKey, false));
  ui->checkPrint->setChecked(iniFile_.getBool(kAdmin, kPrintKey, false));

  ui->edtNadawcaMail->installEventFilter(this);
  ui->panelMail->installEventFilter(this);
  connect(ui->btnShow, &QToolButton::clicked, this, &TFormMailServiceConfig::btnShowClick);
  connect(ui->sbtnMail, &QPushButton::clicked, this, &TFormMailServiceConfig::sbtnMailClick);
  connect(ui->btnAnuluj, &QPushButton::clicked, this, &TFormMailServiceConfig::btnAnulujClick);
  connect(ui->btnMinimize, &QToolButton::clicked, this, &TFormMailServiceConfig::btnMinimizeClick);
  connect(ui->btnMaximize, &QToolButton::clicked, this, &TFormMailServiceConfig::btnMaximizeClick);
}

// Defined here, where the Ui class is complete: unique_ptr cannot delete a type the header only
// declares.
TFormMailServiceConfig::~TFormMailServiceConfig() = default;

// The older file is looked at only when the new one does not exist. Existence alone ticks the box,
// even if the password read is empty; with neither file the box stays clear.
void TFormMailServiceConfig::loadPassword() {
  const QString passwordFile = configuration_.getMailSettingsFile();
  const QString legacyFile = configuration_.getLegacyMailFile();
  QString password;
  bool remembered = false;
  if (QFileInfo::exists(passwordFile)) {
    // The whole password; a file in the old scrambled form is rewritten in the new one.
    password = readSecretFile(passwordFile);
    remembered = true;
  } else if (QFileInfo::exists(legacyFile)) {
    ReleasePtr<IIniFile> legacy = newIniFile(legacyFile, log_);
    password = legacy->getString(QStringLiteral("Mail"), QStringLiteral("Mail"), QString());
    remembered = true;
  }
  ui->edtNadawcaPassword->setText(password);
  ui->checkPassword->setChecked(remembered);
}

// QDialog places the window in its own handler, so that runs first and the fold shifts the window
// from there.
void TFormMailServiceConfig::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
}

// Watches without consuming: both branches end in the base class call. The body gets the panel's
// height less 60, so 158 in a panel of 218; a folded panel of 20 would give -40, hence the lower
// limit of 20.
bool TFormMailServiceConfig::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui->edtNadawcaMail && event->type() == QEvent::FocusOut) {
    // Leaving the field for another field, not the window losing the focus (a message box).
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) edtNadawcaMailExit();
  } else if (watched == ui->panelMail && event->type() == QEvent::Resize) {
    // The body fills the message panel, which takes the room the recipient leaves.
    ui->edtMailText->resize(ui->edtMailText->width(), std::max(20, ui->panelMail->height() - 60));
  }
  return QDialog::eventFilter(watched, event);
}

// Folds only when all eight fields have text; the first empty one leaves the dialog open for the
// user to fill in.
void TFormMailServiceConfig::FormActivate() {
  if (collapsed_) return;
  const QStringList fields = {ui->edtNadawcaMail->text(),     ui->edtNadawcaServer->text(),
                              ui->edtNadawcaPort->text(),     ui->edtNadawcaNazwa->text(),
                              ui->edtNadawcaPassword->text(), ui->edtOdbiorcaMail->text(),
                              ui->edtMailTemat->text(),       ui->edtMailText->toPlainText()};
  for (const QString& field : fields) {
    if (field.isEmpty()) return;
  }
  btnMinimizeClick();
}

void TFormMailServiceConfig::edtNadawcaMailExit() {
  // The message box below can bring another focus event while the check is still running; the flag
  // ends such a nested call at once, so the user is not told twice.
  if (checkingAddress_) return;
  checkingAddress_ = true;
  const QString address = ui->edtNadawcaMail->text().trimmed();
  if (!isValidEmail(address)) {
    showMessageById(12);
    ui->edtNadawcaMail->clear();
  } else {
    QString server = ui->edtNadawcaServer->text();
    QString port = ui->edtNadawcaPort->text();
    detectSmtpServer(address, server, port);
    ui->edtNadawcaServer->setText(server);
    ui->edtNadawcaPort->setText(port);
  }
  if (colors_ != nullptr) colors_->restore(ui->edtNadawcaMail);
  checkingAddress_ = false;
}

void TFormMailServiceConfig::btnShowClick() {
  const bool masked = ui->edtNadawcaPassword->echoMode() == QLineEdit::Password;
  ui->edtNadawcaPassword->setEchoMode(masked ? QLineEdit::Normal : QLineEdit::Password);
}

void TFormMailServiceConfig::setBusy(bool busy) {
  ui->progressBar->setVisible(busy);
  ui->progressBar->setEnabled(busy);
  ui->sbtnMail->setEnabled(!busy);
}

// Port, connection, message, in this order; a failure skips the rest and leaves the dialog open
// for another try. The check boxes are saved either way.
void TFormMailServiceConfig::sbtnMailClick() {
  setBusy(true);
  const QString portText = ui->edtNadawcaPort->text().trimmed();
  bool portRead = true;
  // An empty text counts as port 0 and is left for connect to judge. Text such as "abc" clears
  // portRead; 70000 is read but stopped by the range check, as the cast to quint16 would turn it
  // into 4464.
  const uint port = portText.isEmpty() ? 0 : portText.toUInt(&portRead);
  bool done = false;
  if (!portRead || port > 65535) {
    // No such port: the server's settings are wrong, and nothing is tried.
    showMessageById(14);
  } else if (mail_.connect(ui->edtNadawcaMail->text().trimmed(), ui->edtNadawcaPassword->text(),
                           ui->edtNadawcaServer->text().trimmed(), static_cast<quint16>(port))) {
    done = mail_.setMessage(ui->edtNadawcaNazwa->text().trimmed(), ui->edtOdbiorcaMail->text().trimmed(),
                            ui->edtMailTemat->text(), ui->edtMailText->toPlainText(), ui->checkCopy->isChecked(),
                            ui->checkPrint->isChecked(), recipientFromDocument_);
  }
  if (done) storePassword();
  writeCheckBoxes();
  setBusy(false);
  if (done) accept();
}

// With the box clear the file is deleted, so loadPassword finds nothing next time. A failed write
// is logged and does not keep the dialog from closing.
void TFormMailServiceConfig::storePassword() {
  const QString passwordFile = configuration_.getMailSettingsFile();
  if (ui->checkPassword->isChecked()) {
    if (!writeSecretFile(passwordFile, ui->edtNadawcaPassword->text()))
      log_.error(kSource + QStringLiteral("sbtnMailClick the password file cannot be written: ") + passwordFile);
  } else {
    deleteFileIfExists(passwordFile);
  }
  // The older file (a plain INI file) is never kept once the password is stored the new way.
  deleteFileIfExists(configuration_.getLegacyMailFile());
}

// An exception is caught and logged here, because passing through it would skip setBusy and accept
// in sbtnMailClick.
void TFormMailServiceConfig::writeCheckBoxes() {
  try {
    iniFile_.setBool(kAdmin, kCopyKey, ui->checkCopy->isChecked());
    iniFile_.setBool(kAdmin, kPrintKey, ui->checkPrint->isChecked());
  } catch (const std::exception& e) {
    log_.error(kSource + QStringLiteral("sbtnMailClick ") + platform::errorText(e));
  }
}

void TFormMailServiceConfig::btnAnulujClick() { reject(); }

// Only the message panel can grow: open, its height is a minimum without an upper limit; folded,
// minimum and maximum are both 20.
void TFormMailServiceConfig::setPanelHeights(int sender, int receiver, int mail) {
  ui->panelSender->setFixedHeight(sender);
  ui->panelReceiver->setFixedHeight(receiver);
  ui->panelMail->setMinimumHeight(mail);
  ui->panelMail->setMaximumHeight(mail == kCollapsedPanel ? kCollapsedPanel : QWIDGETSIZE_MAX);
  // The panels take their places now, not at the next turn of the event loop.
  layout()->activate();
}

// With one part empty the other stands alone, without the colon. Subject "Order 7" and a body of
// the lines "Hello" and "Thanks" give "Order 7: Hello...".
QString TFormMailServiceConfig::mailSummary() const {
  const QString subject = ui->edtMailTemat->text();
  // A line break at the end of a one-line body would otherwise add the dots, as if more text
  // followed.
  QString body = ui->edtMailText->toPlainText();
  while (!body.isEmpty() && body.back().isSpace()) body.chop(1);
  QString summary = !subject.isEmpty() && !body.isEmpty() ? subject + QStringLiteral(": ") + body : subject + body;
  const qsizetype lineBreak = summary.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
  if (lineBreak >= 0) summary = summary.left(lineBreak) + QStringLiteral("...");
  return summary;
}

// The panels are set before the summaries are cut, since cutting depends on the label widths. The
// summaries are built from the fields at each fold, so they show later edits.
void TFormMailServiceConfig::btnMinimizeClick() {
  if (collapsed_) return;
  collapsed_ = true;
  setFixedSize(width(), height() - kHeightChange);
  setPanelHeights(kCollapsedPanel, kCollapsedPanel, kCollapsedPanel);
  move(x(), y() + kTopChange);
  setElided(ui->lblSender, ui->edtNadawcaMail->text(), Qt::ElideRight);
  setElided(ui->lblReceiver, ui->edtOdbiorcaMail->text(), Qt::ElideRight);
  setElided(ui->lblMailContent, mailSummary(), Qt::ElideRight);
  ui->lblSender->show();
  ui->lblReceiver->show();
  ui->lblMailContent->show();
  ui->btnMinimize->hide();
  ui->btnMaximize->show();
}

void TFormMailServiceConfig::btnMaximizeClick() {
  if (!collapsed_) return;
  collapsed_ = false;
  setFixedSize(width(), height() + kHeightChange);
  move(x(), y() - kTopChange);
  setPanelHeights(kSenderHeight, kReceiverHeight, kMailHeight);
  ui->lblSender->hide();
  ui->lblReceiver->hide();
  ui->lblMailContent->hide();
  ui->btnMinimize->show();
  ui->btnMaximize->hide();
}

bool showFormMailServiceConfig(QWidget* owner, IMailService& mail, IConfiguration& configuration, IIniFile& iniFile,
                               IColors* colors, ILogging& log, const MailServiceSenderData& sender,
                               bool recipientFromDocument, const QString& recipient) {
  // The dialog lives only for this call. Cancel gives false and itself saves neither password nor
  // check boxes.
  TFormMailServiceConfig form(owner, mail, configuration, iniFile, colors, log, sender, recipientFromDocument,
                              recipient);
  return form.exec() == QDialog::Accepted;
}
