/*
 * Copies the paths of the program's data files out of the configuration into a plain value, which
 * then deletes them by itself; the first two deletions are checked and can stop the run, the later
 * ones are not.
 */
#include "mainwindow/settings/ProgramReset.h"

#include "core/config/IConfiguration.h"
#include "core/utils/Methods.h"

#include <QFileInfo>

namespace {

// Deleted, and checked to be gone: a file is only gone once no name points to it.
bool deleted(const QString& path) { return deleteFileIfExists(path) && !QFileInfo::exists(path); }

}  // namespace

ProgramReset ProgramReset::of(const IConfiguration& configuration) {
  ProgramReset files;
  files.iniFile = configuration.getIniPath();
  files.database = configuration.getWorkingDatabase();
  files.columnsFolder = configuration.getColumnsFolder();
  files.passwordFile = configuration.getPasswordFile();
  files.settingsFolder = configuration.getSettingsFolder();
  files.mailFile = configuration.getMailSettingsFile();
  files.legacyMailFile = configuration.getLegacyMailFile();
  return files;
}

bool ProgramReset::removeStoredData() const {
  // A database that cannot be deleted returns false here with the INI file already gone.
  if (!deleted(iniFile) || !deleted(database)) return false;
  removeDirTree(columnsFolder);
  deleteFileIfExists(passwordFile);
  removeDirTree(settingsFolder);
  deleteFileIfExists(mailFile);
  deleteFileIfExists(legacyMailFile);
  return true;
}
