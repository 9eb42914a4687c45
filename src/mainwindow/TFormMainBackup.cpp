// The toolbar's backup buttons: the business database zipped into an archive, and restored
// from one. Both work only on the machine that holds the database file.

#include "mainwindow/TFormMain.h"

#include "core/errors/Errors.h"
#include "core/ini/IniFile.h"
#include "core/messages/Messages.h"
#include "core/messages/Questions.h"
#include "core/utils/Methods.h"
#include "core/app/Weakmethods.h"
#include "database/DataAccess.h"
#include "database/TFormDatabase.h"
#include "mainwindow/issue/IssuePage.h"
#include "online/backup/IExportImport.h"
#include "records/numbering/Numeration.h"

#include <QEventLoop>
#include <QFileDialog>
#include <QTimer>

namespace {

// Export and import read and write the database file itself, which only the server's own
// machine can do; the name must be exactly "localhost".
bool refusedOffTheServer() {
  if (DataAccessI::getServerName() == QLatin1String("localhost")) return false;
  showMessageById(28);
  return true;
}

// A file picked in the backup folder; empty when the user cancels.
QString pickBackupFile(QWidget* owner, const char* name, QFileDialog::AcceptMode mode, const QString& folder,
                       const QString& filter, const QString& proposed) {
  QFileDialog dialog(owner, QString(), folder, filter);
  dialog.setObjectName(QLatin1String(name));
  dialog.setAcceptMode(mode);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (mode == QFileDialog::AcceptSave) {
    dialog.setDefaultSuffix(QStringLiteral("zip"));
    // An archive of the same name is replaced, as the user chose that name.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectFile(proposed);
  } else {
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace

void TFormMain::btnMainExportClick() {
  if (!model_.exportImport || refusedOffTheServer()) return;
  const QString target = pickBackupFile(this, "SaveDialog1", QFileDialog::AcceptSave, getDatabaseDir(),
                                        QStringLiteral("Archiwum ZIP (*.zip)"), model_.exportImport->archiveName());
  if (target.isEmpty()) return;
  deleteFileIfExists(target);
  if (model_.exportImport->exportTo(DataAccessI::getDatabasePath(), target)) showMessageById(30);
}

void TFormMain::btnMainImportClick() {
  if (!model_.exportImport) return;
  if (isStartupOk()) showPageQuietly(PageWystaw);
  if (refusedOffTheServer()) return;
  const QString backup = pickBackupFile(this, "OpenDialog1", QFileDialog::AcceptOpen, getDatabaseDir(),
                                        QStringLiteral("Archiwum (*.zip *.fdb)"), QString());
  if (backup.isEmpty() || !askQuestionById(4)) return;

  const QString database = DataAccessI::getDatabasePath();
  DataAccessI::disconnectDatabase(true);
  if (!model_.exportImport->importFrom(database, backup)) {
    showMessageById(33);
    applyConnectionState();
    return;
  }
  // The restored file settles before it is opened again.
  QEventLoop pause;
  QTimer::singleShot(1000, &pause, &QEventLoop::quit);
  pause.exec(QEventLoop::ExcludeUserInputEvents);
  if (!connectDatabaseFromIni()) {
    showMessageById(33);
    return;
  }
  showMessageById(35);
  // The restored documents decide the numbers from here: the counters restart for the
  // current period as if nothing had been numbered before.
  try {
    Numeration::resetCounters(QDate(1899, 12, 31));
    model_.iniFile->setDate(QStringLiteral("MainForm"), QStringLiteral("DataNumeracji"), currentDate());
  } catch (const std::exception& e) {
    // The date of the last reset stays, so the next start tries the reset again.
    logError("btnMainImportClick", __LINE__, e);
  }
  issuePage_->btnNowaClick();
  applyConnectionState();
}
