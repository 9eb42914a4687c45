/*
 * Each edition's class overrides what differs from its base, and newConfiguration picks the class
 * by number. Editions 1 to 3 extend the class of edition 0, so a change there reaches them
 * wherever they have no override; edition 4 extends AConfiguration directly. The classes add no
 * data of their own and inherit the constructor that takes edition, version and program path.
 */
#pragma once

#include "core/config/AConfiguration.h"
#include "core/memory/Releasable.h"

// Edition 0: invoicing.
class ConfigurationLumeno : public AConfiguration {
 public:
  using AConfiguration::AConfiguration;
  // Part of the data folder's path: under a changed name the program would look in another folder
  // and leave the existing data behind.
  QString getProductName() const override;
  QString getShortName() const override;
  QString getInstallerFileName() const override;
  QString getVersionFileAddress() const override;
  QString getWhatsNewText() const override;

 protected:
  // These three give bare file names; getIniPath, getPasswordFile and getTemporaryDatabase put the
  // folder in front.
  QString getIniFileName() const override;
  QString getPasswordFileName() const override;
  QString getTemporaryDatabaseName() const override;
};

// Edition 1: car service.
class ConfigurationVindel : public ConfigurationLumeno {
 public:
  using ConfigurationLumeno::ConfigurationLumeno;
  QString getProductName() const override;
  QString getShortName() const override;
  QString getInstallerFileName() const override;
  QString getVersionFileAddress() const override;
  QString getWhatsNewText() const override;
};

// Edition 2: service shop (the edition this program ships).
class ConfigurationTocarra : public ConfigurationLumeno {
 public:
  using ConfigurationLumeno::ConfigurationLumeno;
  QString getProductName() const override;
  QString getShortName() const override;
  QString getInstallerFileName() const override;
  QString getVersionFileAddress() const override;
  QString getWhatsNewText() const override;
};

// Edition 3: premium invoicing; shares the invoicing edition's short name.
class ConfigurationMarquell : public ConfigurationLumeno {
 public:
  using ConfigurationLumeno::ConfigurationLumeno;
  // The other web site and the social pages remain those of AConfiguration.
  QString getWebSite() const override;
  QString getShopPage() const override;
  QString getContactPage() const override;
  QString getProductName() const override;
  QString getShortName() const override;
  QString getInstallerFileName() const override;
  QString getVersionFileAddress() const override;
  QString getWhatsNewText() const override;
};

// Edition 4: contracts; its own file names.
class ConfigurationPelindor : public AConfiguration {
 public:
  using AConfiguration::AConfiguration;
  QString getProductName() const override;
  // The other editions leave this to AConfiguration, which returns the product name.
  QString getDisplayName() const override;
  QString getShortName() const override;
  QString getDatabaseFileName() const override;
  QString getInstallerFileName() const override;
  QString getWhatsNewText() const override;

 protected:
  // AConfiguration leaves these three pure virtual, so the class could not be created without
  // them.
  QString getIniFileName() const override;
  QString getPasswordFileName() const override;
  QString getTemporaryDatabaseName() const override;
};

// The configuration of an edition (0 to 4); null for any other number.
ReleasePtr<IConfiguration> newConfiguration(int edition, const QString& version, const QString& programPath);
