// The settings tab's update panel: the newest version from the maker's version file, and
// the package of a new version fetched, checked against the maker's signature and saved
// for the user to install. Nothing is run and the program stays open.

#include "mainwindow/settings/SettingsPage.h"

#include "ui_SettingsPage.h"

#include "core/config/IConfiguration.h"
#include "core/ini/IniFile.h"
#include "core/log/Logging.h"
#include "core/messages/MessageBox.h"
#include "core/messages/Messages.h"
#include "core/utils/Methods.h"
#include "mainwindow/model/MainWindowModel.h"
#include "online/backup/UpdateBackup.h"
#include "online/update/PackageDownload.h"
#include "online/update/UpdateSource.h"
#include "online/update/VersionCheck.h"
#include "platform/system/Folders.h"
#include "platform/text/ErrorText.h"

#include <QFileInfo>
#include <QMetaObject>

namespace {

const QString kCaption = QStringLiteral("Aktualizacja");

// The version check and the download share this prefix, so an entry tells the step that failed
// only by its text.
void logUpdateError(const QString& text) {
  getLogging().error(QStringLiteral("LumenoCode\\Unit1 TFormMain::pnlAktualizujClick ") + text);
}

// No is the default button, and anything but an explicit Yes counts as a refusal.
bool askUpdateQuestion(const QString& text) {
  MessageBoxRequest request;
  request.caption = kCaption;
  request.text = text;
  request.icon = MessageBoxRequest::Icon::Question;
  request.buttons = MessageBoxRequest::Buttons::YesNo;
  request.defaultButton = MessageBoxRequest::Answer::No;
  return presentMessageBox(request) == MessageBoxRequest::Answer::Yes;
}

// What the user is told when no package was saved.
QString failureText(PackageDownload::Status status) {
  switch (status) {
    case PackageDownload::Status::NotVerified:
      return QStringLiteral("Pobrany pakiet nowej wersji programu nie przeszedł weryfikacji podpisu producenta "
                            "i został usunięty.\nProgram nie został zmieniony.");
    case PackageDownload::Status::NotSaved:
      return QStringLiteral("Nie udało się zapisać nowej wersji programu w folderze pobranych plików.\n"
                            "Pobrane pliki zostały usunięte.");
    // Every other status is told as a failed transfer. A status added later lands here too unless
    // it gets its own case. Saved does not come this way, as the caller asks only after a failure.
    default:
      return QStringLiteral("Nie udało się pobrać nowej wersji programu.\n"
                            "Sprawdź połączenie z internetem i spróbuj ponownie później.");
  }
}

}  // namespace

// One button does two jobs, and the newest-version field is the state between them: empty means
// check, filled means download. The configuration test here also covers both methods, which use
// the pointer without testing it.
void SettingsPage::pnlAktualizujClick() {
  if (!model_.configuration) return;
  if (ui->edtNewestVersion->text().isEmpty())
    checkNewestVersion();
  else
    downloadNewVersion();
}

void SettingsPage::lblInfoLinkClick() {
  if (model_.configuration) openWebPage(model_.configuration->getWebSite());
}

void SettingsPage::checkNewestVersion() {
  try {
    ui->edtCurrentVersion->setText(model_.configuration->getVersion());
    const NewestVersion newest = fetchNewestVersion(model_.configuration->getVersionFileAddress());
    if (!newest.ok()) {
      // Nothing changes, so the next press checks again.
      logUpdateError(newest.error);
      showMessageById(6);
      return;
    }
    ui->edtNewestVersion->setText(newest.version);
    const bool newer = isOlderVersion(ui->edtCurrentVersion->text(), newest.version);
    // SettingsPage::offersUpdate compares this caption with "Aktualizuj" to learn whether an
    // update is on offer, so the two texts must change together.
    ui->pnlAktualizuj->setText(newer ? QStringLiteral("Aktualizuj") : QStringLiteral("Przeinstaluj"));
    // With a package source the button stays enabled, and the next press goes to
    // downloadNewVersion. Without one that press would return at once, hence the disabling below.
    if (model_.iniFile && UpdateSource::read(*model_.iniFile).isConfigured()) return;
    // Without a package source the new version is to be had from the maker's site.
    ui->pnlAktualizuj->setEnabled(false);
    ui->lblInfoAktualizacja->setText(
        QStringLiteral("Wersja %1 programu jest dostępna na naszej stronie internetowej:").arg(newest.version));
    ui->lblInfoAktualizacja->show();
    ui->lblInfoLink->show();
  } catch (const std::exception& e) {
    // An exception is only logged; the message box above belongs to a fetch that reports its own
    // failure.
    logUpdateError(platform::errorText(e));
  }
}

void SettingsPage::downloadNewVersion() {
  if (!model_.iniFile) return;
  // The source is read again at the press, so it follows the INI object's present content rather
  // than what the check saw.
  const UpdateSource source = UpdateSource::read(*model_.iniFile);
  if (!source.isConfigured()) return;
  if (!askUpdateQuestion(QStringLiteral("Czy chcesz pobrać najnowszą wersję programu?"))) return;
  // Made only after the user agreed, and before anything is fetched. A failed backup does not end
  // the download by itself; it takes a second Yes.
  const UpdateBackup backup = backupBeforeUpdate();
  if (!backup.ok) {
    logUpdateError(QStringLiteral("the backup before the update failed: ") + backup.path);
    if (!askUpdateQuestion(QStringLiteral("Nie udało się wykonać kopii zapasowej danych.\n"
                                          "Czy mimo to chcesz pobrać nową wersję programu?")))
      return;
  }
  // A range of 0 to 0 makes Qt show a busy bar, which stays until a report brings the expected
  // size.
  ui->ProgressBar1->setRange(0, 0);
  ui->ProgressBar1->show();
  ui->lblInfoAktualizacja->hide();
  ui->lblInfoLink->hide();

  // Short name "Abc" and version "1.2" give "Abc-1.2".
  const QString fallbackName = model_.configuration->getShortName() + QLatin1Char('-') + ui->edtNewestVersion->text();
  PackageDownload download(source, pinnedMakerKey(), model_.configuration->getTempFolder(),
                           platform::downloadFolder(), fallbackName);
  // The transfer reports from its worker; the bar moves on this thread.
  const PackageDownload::Outcome outcome = download.run([this](qint64 received, qint64 expected) {
    QMetaObject::invokeMethod(
        this, [this, received, expected] { nmhtpWersjaWork(received, expected); }, Qt::QueuedConnection);
  });
  // Comes before the outcome is looked at, so success and failure both hide the bar. Reports still
  // queued may be delivered while a message box below is open; nmhtpWersjaWork ignores them
  // because the bar is hidden.
  endDownloadDisplay();

  if (outcome.status != PackageDownload::Status::Saved) {
    logUpdateError(outcome.error);
    showMessageBox(MessageType::Error, failureText(outcome.status));
    // The newest-version field stays filled, so the next press tries the download again without a
    // new check.
    return;
  }
  showMessageBox(MessageType::Information, QStringLiteral("Nowa wersja programu została zapisana w pliku:\n") +
                                               outcome.path + QStringLiteral("\n\n") + installHint(outcome.path));
  // absolutePath gives the folder without the file name, so the folder is opened and not the
  // package.
  openFile(QFileInfo(outcome.path).absolutePath());
}

void SettingsPage::nmhtpWersjaWork(qint64 received, qint64 expected) {
  if (ui->ProgressBar1->isHidden()) return;
  // Kilobytes keep large packages within the bar's range.
  if (expected > 0) ui->ProgressBar1->setRange(0, int(expected / 1024));
  ui->ProgressBar1->setValue(int(received / 1024));
}

void SettingsPage::endDownloadDisplay() {
  ui->ProgressBar1->hide();
  ui->lblInfoAktualizacja->show();
  ui->lblInfoLink->show();
}
