#pragma once

#include <QString>

class IExportImport;

// The archives the settings tab schedules for the close of the program: the local one
// always goes to the backup service (which decides whether it is due, "brak" never is),
// the Dropbox and Google Drive ones only while ticked, with the one cloud frequency.
struct ScheduledArchives {
  int localChoice = 0;  // item of "brak", "codziennie", "co tydzień", "co miesiąc"
  QString localFolder;
  int cloudChoice = 0;  // item of "codziennie", "co tydzień", "co miesiąc"
  bool dropbox = false;
  QString dropboxFolder;
  bool google = false;
  QString googleFolder;

  // The backup service's period codes (0 never, 1 daily, 2 weekly, 3 monthly) of the two
  // choices; an unknown choice is never.
  int localPeriod() const;
  int cloudPeriod() const;

  // Hands every archive to the backup service: target 0 local, 1 Dropbox, 2 Google Drive.
  void run(IExportImport& backup, const QString& databasePath) const;
};
