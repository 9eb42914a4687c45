/*
 * Maps the settings tab's choices to period codes, then passes local, Dropbox and Google archives
 * to the backup service in that order.
 */
#include "online/backup/ScheduledArchives.h"

#include "online/backup/IExportImport.h"

int ScheduledArchives::localPeriod() const { return localChoice >= 1 && localChoice <= 3 ? localChoice : 0; }

// Choice 0 is already daily here, so 2 becomes 3 and 3 becomes 0.
int ScheduledArchives::cloudPeriod() const { return cloudChoice >= 0 && cloudChoice <= 2 ? cloudChoice + 1 : 0; }

void ScheduledArchives::run(IExportImport& backup, const QString& databasePath) const {
  backup.archive(databasePath, localFolder, localPeriod(), 0);
  if (dropbox) backup.archive(databasePath, dropboxFolder, cloudPeriod(), 1);
  if (google) backup.archive(databasePath, googleFolder, cloudPeriod(), 2);
}
