#pragma once

#include <QString>

class IConfiguration;

// What the program reset removes: every file and folder in which the program keeps the
// user's data and settings, so that the next start is a first start.
struct ProgramReset {
  QString iniFile;
  QString database;        // the business database of the data folder
  QString columnsFolder;
  QString passwordFile;
  QString settingsFolder;
  QString mailFile;
  QString legacyMailFile;

  static ProgramReset of(const IConfiguration& configuration);

  // With every connection to the database closed: deletes the INI file and, only when it is
  // gone, the database file; either one not deleted (a missing one too) fails the reset and
  // nothing else is touched. Then the Columns folder, the password file, the Settings
  // folder, the mail file and the old mail file go, whatever each result. True when the
  // reset went through.
  bool removeStoredData() const;
};
