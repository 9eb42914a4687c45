/*
 * Callers reach the program's identity, paths and addresses through pure virtual getters, and the
 * implementing class decides each answer. Nothing is stored here, and texts come back by value, so
 * a caller may change its copy freely. A getter added here as pure virtual must be defined by each
 * concrete implementation before it can be instantiated.
 */
#pragma once

#include <QString>

// Everything that differs between the five editions and everything that names a place on
// disk. Folder texts end with '/'; folder operations create the folders they name.
// Web addresses carry no scheme.
class IConfiguration {
 public:
  // The one non-const call, and the way for a holder of this pointer to give the object up,
  // because it cannot delete it.
  virtual void release() = 0;
  virtual int getEdition() const = 0;
  virtual QString getVersion() const = 0;
  virtual QString getMutexName() const = 0;
  virtual QString getLogFile() const = 0;
  virtual QString getDataFolder() const = 0;
  virtual QString getIniPath() const = 0;
  virtual QString getManualPath() const = 0;
  virtual QString getWebSite() const = 0;
  virtual QString getShopPage() const = 0;
  virtual QString getOtherWebSite() const = 0;
  virtual QString getContactPage() const = 0;
  virtual QString getFacebookPage() const = 0;
  virtual QString getTwitterPage() const = 0;
  virtual QString getGooglePlusPage() const = 0;
  virtual QString getYouTubePage() const = 0;
  virtual QString getVersionYear() const = 0;
  virtual QString getSettingsFolder() const = 0;
  virtual QString getColumnsFolder() const = 0;
  virtual QString getSettingsFile() const = 0;
  virtual QString getPostCodesDatabase() const = 0;
  virtual QString getPasswordFile() const = 0;
  virtual QString getMailSettingsFile() const = 0;
  virtual QString getLegacyMailFile() const = 0;
  virtual QString getProgramFolder() const = 0;
  virtual QString getDatabaseFileName() const = 0;
  virtual QString getTemplateDatabase() const = 0;
  virtual QString getTemporaryDatabase() const = 0;
  virtual QString getTempFolder() const = 0;
  virtual QString getWorkingDatabase() const = 0;
  virtual QString getGusFileAddress() const = 0;
  virtual QString getProductName() const = 0;
  virtual QString getDisplayName() const = 0;
  virtual QString getShortName() const = 0;
  virtual QString getInstallerFileName() const = 0;
  virtual QString getVersionFileAddress() const = 0;
  virtual QString getWhatsNewText() const = 0;

 protected:
  // Protected, so delete through an IConfiguration pointer does not compile in calling code;
  // virtual, so a derived object is destroyed completely.
  virtual ~IConfiguration() = default;
};
