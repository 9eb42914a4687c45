#include "online/zip/ExportExecutor.h"

#include "core/ini/IniFile.h"
#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "online/zip/ZipArchive.h"
#include "platform/system/Folders.h"
#include "platform/text/ErrorText.h"

#include <QFileInfo>

namespace {

const QString kSource = QStringLiteral("CommonCode\\class\\ExportImport\\ExportExecutor ExportExecutor::execute ");

}  // namespace

bool ExportExecutor::execute() {
  if (archiveFile_.isEmpty()) return false;
  QString error;
  if (!ziparchive::storeFile(archiveFile_, databaseFile_, QFileInfo(databaseFile_).fileName(), &error)) {
    log_->error(kSource + error);
    showMessageById(31);
    return false;
  }
  if (iniFile_ != nullptr) {
    try {
      iniFile_->setString(QStringLiteral("MainForm"), QStringLiteral("DatabaseDir"),
                          platform::withTrailingSlash(QFileInfo(archiveFile_).absolutePath()));
    } catch (const std::exception& e) {
      // The archive is sound; only the dialogs' starting folder stays as it was.
      log_->error(kSource + platform::errorText(e));
    }
  }
  return true;
}
