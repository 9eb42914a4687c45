#include "online/OnlineServices.h"

#include "core/app/ServiceMakers.h"
#include "core/config/IConfiguration.h"
#include "core/forms/TFormAbout.h"
#include "database/DatabaseHooks.h"
#include "online/backup/ExportImport.h"
#include "online/mail/IMailService.h"
#include "online/suggestions/TFormSuggestions.h"

namespace {

// The repair's archive: the backup service's zip of the closed database, made by an
// instance of its own without a window, under a name that never replaces another archive.
QString archiveBeforeRepair(const QString& databaseFile, IConfiguration* configuration, ILogging* log,
                            IIniFile* iniFile) {
  if (configuration == nullptr) return {};
  ReleasePtr<IExportImport> service = newExportImport(configuration, log, iniFile);
  const QString archive = uniqueArchivePath(configuration->getDataFolder(), service->archiveName());
  return service->exportTo(databaseFile, archive) ? archive : QString();
}

}  // namespace

void registerOnlineServices() {
  // The application object's mail service shows its messages.
  serviceMakers().mailService = [](ILogging& log) {
    return ServiceHandle<IMailService>(newMailService(&log, true).release(),
                                       [](IMailService* service) { service->release(); });
  };
  serviceMakers().exportImport = [](IConfiguration* configuration, ILogging* log, IIniFile* iniFile) {
    return ServiceHandle<IExportImport>(newExportImport(configuration, log, iniFile).release(),
                                        [](IExportImport* service) { service->release(); });
  };
  databaseHooks().archiveDatabase = archiveBeforeRepair;
  TFormAbout::setSuggestionsOpener(showFormSuggestions);
}
