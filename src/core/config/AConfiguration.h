#pragma once

#include "core/config/IConfiguration.h"

// The operations every edition shares; editions give their names and a few file names.
class AConfiguration : public IConfiguration {
 public:
  AConfiguration(int edition, QString version, QString programPath);

  void release() override;
  int getEdition() const override;
  QString getVersion() const override;
  QString getMutexName() const override;
  QString getLogFile() const override;
  // $XDG_DATA_HOME/Brenvik/<product name>/, created when missing.
  QString getDataFolder() const override;
  QString getIniPath() const override;
  QString getManualPath() const override;
  QString getWebSite() const override;
  QString getShopPage() const override;
  QString getOtherWebSite() const override;
  QString getContactPage() const override;
  QString getFacebookPage() const override;
  QString getTwitterPage() const override;
  QString getGooglePlusPage() const override;
  QString getYouTubePage() const override;
  QString getVersionYear() const override;
  QString getSettingsFolder() const override;
  QString getColumnsFolder() const override;
  QString getSettingsFile() const override;
  QString getPostCodesDatabase() const override;
  // The start-up password file lives with the user's data, not in the program folder,
  // which is read-only once installed.
  QString getPasswordFile() const override;
  QString getMailSettingsFile() const override;
  QString getLegacyMailFile() const override;
  QString getProgramFolder() const override;
  QString getDatabaseFileName() const override;
  QString getTemplateDatabase() const override;
  QString getTemporaryDatabase() const override;
  // $XDG_CACHE_HOME/Brenvik/<product name>/, created when missing, owner-only.
  QString getTempFolder() const override;
  QString getWorkingDatabase() const override;
  QString getGusFileAddress() const override;
  QString getDisplayName() const override;
  QString getVersionFileAddress() const override;

 protected:
  virtual QString getIniFileName() const = 0;
  virtual QString getPasswordFileName() const = 0;
  virtual QString getTemporaryDatabaseName() const = 0;

 private:
  // folder + name + '/', with that one level created when missing.
  static QString subfolder(const QString& folder, const QString& name);

  int edition_;
  QString version_;
  QString programPath_;
};
