#include "BenchmarkDatabase.h"

#include "core/config/Editions.h"
#include "core/log/Logging.h"
#include "platform/firebird/SqlScript.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

BenchmarkDatabase::BenchmarkDatabase(const QString& sourceFolder, const QString& templateDatabase) {
  const QString programFolder = home.home().root() + QStringLiteral("/program/");
  QDir().mkpath(programFolder + QStringLiteral("db"));
  configuration = newConfiguration(2, QStringLiteral("2017.2"), programFolder + QStringLiteral("tocarra"));
  platform::createDatabaseFromScript(configuration->getTemporaryDatabase(),
                                     sourceFolder + QStringLiteral("/db/working/Lumenotmp.sql"), {}, false);
  const QString business = configuration->getWorkingDatabase();
  QDir().mkpath(QFileInfo(business).absolutePath());
  QFile::copy(templateDatabase, business);
  QFile::setPermissions(business, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  initLogging(configuration->getDataFolder() + QStringLiteral("logs"), 1, 0);
  ini = newIniFile(configuration->getIniPath(), getLogging());
}
