// The settings tab's archiving, password and maintenance controls: the folders and clouds
// of the scheduled archives, the program password, the database repair and the program
// reset.

#include "mainwindow/settings/SettingsPage.h"

#include "ui_SettingsPage.h"

#include "core/app/RunEnd.h"
#include "core/config/IConfiguration.h"
#include "core/forms/TFormCloadInfo.h"
#include "core/forms/TFormTextBox.h"
#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "core/messages/Questions.h"
#include "core/password/Password.h"
#include "database/DataAccess.h"
#include "database/TFormDatabase.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/settings/ProgramReset.h"
#include "online/backup/IExportImport.h"
#include "online/backup/ScheduledArchives.h"
#include "online/backup/UpdateBackup.h"
#include "platform/firebird/ServerName.h"

#include <QSignalBlocker>

namespace {

// The repair and the reset work on the database file itself, which only the machine that
// holds it can do: the embedded engine's server names.
bool refusedOffTheServer() {
  if (platform::isEmbeddedServer(DataAccessI::getServerName())) return false;
  showMessageById(26);
  return true;
}

}  // namespace

// ---------------------------------------------------------------- archive folders

void SettingsPage::btnPathArchiwizacjaClick() { chooseFolder(ui->edtArchiwizacja); }

void SettingsPage::btnPathArchiwizacjaDropboxClick() { chooseFolder(ui->edtArchiwizacjaDropbox); }

void SettingsPage::btnPathArchiwizacjaGoogleClick() { chooseFolder(ui->edtArchiwizacjaGoogle); }

void SettingsPage::checkArchiwizacjaDropboxClick() {
  const bool on = ui->checkArchiwizacjaDropbox->isChecked();
  ui->edtArchiwizacjaDropbox->setEnabled(on);
  ui->btnPathArchiwizacjaDropbox->setEnabled(on);
}

void SettingsPage::checkArchiwizacjaGoogleClick() {
  const bool on = ui->checkArchiwizacjaGoogle->isChecked();
  ui->edtArchiwizacjaGoogle->setEnabled(on);
  ui->btnPathArchiwizacjaGoogle->setEnabled(on);
}

void SettingsPage::btnInfoArchiwizacjaChmuraClick() {
  showFormCloadInfo(window(), model_.configuration ? model_.configuration->getProductName() : QString());
}

void SettingsPage::archiveOnClose() {
  if (!model_.exportImport) return;
  ScheduledArchives archives;
  archives.localChoice = ui->rgArchiwizacja->itemIndex();
  archives.localFolder = ui->edtArchiwizacja->text();
  archives.cloudChoice = ui->rgArchiwizacjaChmura->itemIndex();
  archives.dropbox = ui->checkArchiwizacjaDropbox->isChecked();
  archives.dropboxFolder = ui->edtArchiwizacjaDropbox->text();
  archives.google = ui->checkArchiwizacjaGoogle->isChecked();
  archives.googleFolder = ui->edtArchiwizacjaGoogle->text();
  archives.run(*model_.exportImport, DataAccessI::getDatabasePath());
}

UpdateBackup SettingsPage::backupBeforeUpdate() {
  if (!model_.exportImport || !model_.configuration) return UpdateBackup{};
  return UpdateBackup::make(*model_.exportImport, ui->edtArchiwizacja->text(), model_.configuration->getDataFolder(),
                            DataAccessI::getDatabasePath());
}

// ---------------------------------------------------------------- password

void SettingsPage::checkPasswdClick() {
  // The tick the start-up sets from the password file is no request of the user's.
  if (!window()->isVisible() || !model_.password) return;
  const QSignalBlocker quiet(ui->checkPasswd);
  if (ui->checkPasswd->isChecked())
    showFormTextBox(window(), *model_.password, QString());
  else
    model_.password->clear();
  // Ticked exactly while a password is set: a cancelled or refused one leaves it unticked,
  // a file that could not be removed leaves it ticked.
  ui->checkPasswd->setChecked(model_.password->isSet());
}

// ---------------------------------------------------------------- repair and reset

void SettingsPage::btnRepairDatabaseClick() {
  if (refusedOffTheServer()) return;
  ui->progressBarRepair->show();
  ui->progressBarRepair->repaint();
  const bool repaired = cleanDatabase();
  showMessageById(repaired ? 90 : 91);
  ui->progressBarRepair->hide();
  // The repaired database is opened by the next start; nothing of this run is saved over it.
  runend::terminateWithoutSaving();
}

void SettingsPage::btnClearProgramClick() {
  if (refusedOffTheServer() || !askQuestionById(2)) return;
  DataAccessI::disconnectDatabase(true);
  const UpdateBackup backup = backupBeforeUpdate();
  // Nothing is deleted without a sound copy of the data, nor while the database is open
  // (a deleted file would stay in use).
  if (!backup.ok || DataAccessI::isConnected()) {
    getLogging().error(QStringLiteral("LumenoCode\\Unit1 TFormMain::btnClearProgramClick the data were not archived "
                                      "or the database stayed open: ") +
                       backup.path);
    showMessageBox(MessageType::Error,
                   QStringLiteral("UWAGA! Nie udało się zarchiwizować danych.\n"
                                  "Reset danych programu nie został wykonany: żadne dane nie zostały usunięte."));
    if (FormDatabase && !DataAccessI::isConnected()) FormDatabase->openDatabase();
    return;
  }
  const bool removed = model_.configuration && ProgramReset::of(*model_.configuration).removeStoredData();
  showMessageById(removed ? 25 : 38, backup.path);
  runend::terminateWithoutSaving();
}
