/*
 * Derives an edition's names, web addresses and file paths from the three constructor values and
 * the virtual getters that editions override. Nothing is cached: each call builds its string anew,
 * and asking for the data folder, the temp folder or a subfolder also creates it on disk. User
 * files hang off getDataFolder and installed ones off getProgramFolder. Both end in '/', so a file
 * name is appended directly.
 */
#include "core/config/AConfiguration.h"

#include "core/config/MakerAddresses.h"
#include "platform/system/Folders.h"

#include <QFileInfo>

namespace {

const QString kMakerFolder = QStringLiteral("Brenvik");

}  // namespace

AConfiguration::AConfiguration(int edition, QString version, QString programPath)
    : edition_(edition), version_(std::move(version)), programPath_(std::move(programPath)) {}

void AConfiguration::release() { delete this; }

int AConfiguration::getEdition() const { return edition_; }

QString AConfiguration::getVersion() const { return version_; }

// Editions that return the same short name get the same mutex name: "Lumeno" gives "LumenoMutex".
QString AConfiguration::getMutexName() const { return getShortName() + QStringLiteral("Mutex"); }

QString AConfiguration::getLogFile() const { return getDataFolder() + QStringLiteral("logs"); }

QString AConfiguration::getDataFolder() const {
  const QString folder =
      platform::withTrailingSlash(platform::dataHome()) + kMakerFolder + QLatin1Char('/') + getProductName();
  // It holds the business database, its backups and the INI file with the server password.
  platform::makeFolderPrivateWhenNew(folder);
  return folder + QLatin1Char('/');
}

QString AConfiguration::getIniPath() const { return getDataFolder() + getIniFileName(); }

QString AConfiguration::getManualPath() const {
  return getProgramFolder() + QStringLiteral("Instrukcja/instrukcja.html");
}

QString AConfiguration::getWebSite() const { return QString::fromLatin1(maker::kWebSite); }

// getWebSite is virtual, so the address follows an edition that has a site of its own.
QString AConfiguration::getShopPage() const { return getWebSite() + QStringLiteral("/sklep"); }

QString AConfiguration::getOtherWebSite() const { return QString::fromLatin1(maker::kOtherWebSite); }

QString AConfiguration::getContactPage() const { return getWebSite() + QStringLiteral("/kontakt"); }

QString AConfiguration::getFacebookPage() const { return QString::fromLatin1(maker::kFacebookPage); }

QString AConfiguration::getTwitterPage() const { return QString::fromLatin1(maker::kTwitterPage); }

QString AConfiguration::getGooglePlusPage() const { return QString::fromLatin1(maker::kGooglePlusPage); }

QString AConfiguration::getYouTubePage() const { return QString::fromLatin1(maker::kYouTubePage); }

// Relies on the version starting with a four-digit year: "2017.02" gives "2017". A shorter version
// comes back whole.
QString AConfiguration::getVersionYear() const { return version_.left(4); }

QString AConfiguration::getSettingsFolder() const { return subfolder(getDataFolder(), QStringLiteral("Settings")); }

QString AConfiguration::getColumnsFolder() const { return subfolder(getDataFolder(), QStringLiteral("Columns")); }

QString AConfiguration::getSettingsFile() const { return getSettingsFolder() + QStringLiteral("Settings.xml"); }

QString AConfiguration::getPostCodesDatabase() const { return getProgramFolder() + QStringLiteral("kody.fdb"); }

QString AConfiguration::getPasswordFile() const { return getDataFolder() + getPasswordFileName(); }

QString AConfiguration::getMailSettingsFile() const { return getDataFolder() + QStringLiteral("mail.dat"); }

QString AConfiguration::getLegacyMailFile() const { return getProgramFolder() + QStringLiteral("haslo.ini"); }

// "/opt/app/program" gives "/opt/app/"; a relative program path is resolved against the working
// directory.
QString AConfiguration::getProgramFolder() const {
  return platform::withTrailingSlash(QFileInfo(programPath_).absolutePath());
}

QString AConfiguration::getDatabaseFileName() const { return QStringLiteral("Lumeno.fdb"); }

// subfolder asks for the db folder to be made here as well, although this path lies beside the
// program.
QString AConfiguration::getTemplateDatabase() const {
  return subfolder(getProgramFolder(), QStringLiteral("db")) + getDatabaseFileName();
}

QString AConfiguration::getTemporaryDatabase() const {
  return subfolder(getProgramFolder(), QStringLiteral("db")) + getTemporaryDatabaseName();
}

// Lies under the cache home, which may be emptied, so only files that can be made again belong
// here.
QString AConfiguration::getTempFolder() const {
  const QString folder =
      platform::withTrailingSlash(platform::cacheHome()) + kMakerFolder + QLatin1Char('/') + getProductName();
  platform::makePrivateFolder(folder);
  return folder + QLatin1Char('/');
}

// Uses the template's file name, so an edition that overrides getDatabaseFileName renames both
// databases at once.
QString AConfiguration::getWorkingDatabase() const {
  return subfolder(getDataFolder(), QStringLiteral("db")) + getDatabaseFileName();
}

QString AConfiguration::getGusFileAddress() const { return QString::fromLatin1(maker::kGusFileAddress); }

QString AConfiguration::getDisplayName() const { return getProductName(); }

// The short name "Tocarra" gives "/Wersje/Tocarra.ver" below the edition's web site.
QString AConfiguration::getVersionFileAddress() const {
  return getWebSite() + QStringLiteral("/Wersje/") + getShortName() + QStringLiteral(".ver");
}

// The folder must already end in '/', as the name is joined to it directly: "/a/" and "db" give
// "/a/db/".
QString AConfiguration::subfolder(const QString& folder, const QString& name) {
  const QString path = folder + name;
  platform::makeFolder(path);
  return path + QLatin1Char('/');
}
