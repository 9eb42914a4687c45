/*
 * Checks the names, paths and addresses that newConfiguration() derives from an edition number, a
 * version text and the path of the program. Files of the user lie under the data folder, which
 * follows the XDG variables or HOME, while files delivered with the program lie beside its
 * executable. A TempHome is made before a folder is asked for, because the folder getters also
 * create what they name.
 */
#include "core/config/Editions.h"

#include "TempHome.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// The result is null for an unknown edition. The default program path need not exist for the
// values checked with it.
ReleasePtr<IConfiguration> edition(int number, const QString& programPath = QStringLiteral("/opt/tocarra/tocarra")) {
  return newConfiguration(number, QStringLiteral("2017.02"), programPath);
}

TEST(Configuration, EditionsGiveTheirNamesAndFiles) {
  struct Case {
    int edition;
    const char* product;
    const char* display;
    const char* shortName;
    const char* installer;
    const char* database;
  };
  // Editions 0 and 3 have the same short name and thus the same mutex name. Edition 4 alone has a
  // display name unlike its product name and a database file name of its own.
  const Case cases[] = {
      {0, "Lumeno Zevra", "Lumeno Zevra", "Lumeno", "lumeno_setup.exe", "Lumeno.fdb"},
      {1, "Vindel Zevra", "Vindel Zevra", "Vindel", "vindel_setup.exe", "Lumeno.fdb"},
      {2, "Tocarra Zevra", "Tocarra Zevra", "Tocarra", "tocarra_setup.exe", "Lumeno.fdb"},
      {3, "Marquell", "Marquell", "Lumeno", "marquell_setup.exe", "Lumeno.fdb"},
      {4, "Kestrom", "Pelindor Firmowe", "Pelindor", "pelindor_setup.exe", "Kestrom.fdb"},
  };
  TempHome home;
  for (const Case& c : cases) {
    const auto config = edition(c.edition);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->getEdition(), c.edition);
    EXPECT_EQ(config->getProductName(), QString::fromUtf8(c.product));
    EXPECT_EQ(config->getDisplayName(), QString::fromUtf8(c.display));
    EXPECT_EQ(config->getShortName(), QString::fromUtf8(c.shortName));
    EXPECT_EQ(config->getMutexName(), QString::fromUtf8(c.shortName) + QStringLiteral("Mutex"));
    EXPECT_EQ(config->getInstallerFileName(), QString::fromUtf8(c.installer));
    EXPECT_EQ(config->getDatabaseFileName(), QString::fromUtf8(c.database));
  }
  // Numbers just outside 0 to 4 give no configuration.
  EXPECT_FALSE(edition(5));
  EXPECT_FALSE(edition(-1));
}

TEST(Configuration, TheServiceEditionsFilesAndAddresses) {
  TempHome home;
  const auto config = edition(2, home.root() + QStringLiteral("/bin/tocarra"));
  const QString data = home.dataFolder();
  // The part of 2017.02 before the dot.
  EXPECT_EQ(config->getVersionYear(), QStringLiteral("2017"));
  EXPECT_EQ(config->getDataFolder(), data);
  EXPECT_EQ(config->getIniPath(), data + QStringLiteral("Lumeno.ini"));
  EXPECT_EQ(config->getLogFile(), data + QStringLiteral("logs"));
  EXPECT_EQ(config->getPasswordFile(), data + QStringLiteral("Lumeno8.dat"));
  EXPECT_EQ(config->getMailSettingsFile(), data + QStringLiteral("mail.dat"));
  EXPECT_EQ(config->getSettingsFile(), data + QStringLiteral("Settings/Settings.xml"));
  EXPECT_EQ(config->getColumnsFolder(), data + QStringLiteral("Columns/"));
  EXPECT_EQ(config->getWorkingDatabase(), data + QStringLiteral("db/Lumeno.fdb"));
  const QString program = home.root() + QStringLiteral("/bin/");
  EXPECT_EQ(config->getProgramFolder(), program);
  // Same file name as the working database but in the program folder; the start copies this one
  // when the user has none.
  EXPECT_EQ(config->getTemplateDatabase(), program + QStringLiteral("db/Lumeno.fdb"));
  EXPECT_EQ(config->getTemporaryDatabase(), program + QStringLiteral("db/Lumenotmp.fdb"));
  EXPECT_EQ(config->getPostCodesDatabase(), program + QStringLiteral("kody.fdb"));
  EXPECT_EQ(config->getManualPath(), program + QStringLiteral("Instrukcja/instrukcja.html"));
  EXPECT_EQ(config->getVersionFileAddress(), config->getWebSite() + QStringLiteral("/Wersje/Tocarra.ver"));
  EXPECT_EQ(config->getShopPage(), config->getWebSite() + QStringLiteral("/sklep"));
  EXPECT_TRUE(config->getWhatsNewText().isEmpty());
  EXPECT_FALSE(edition(0)->getWhatsNewText().isEmpty());
  EXPECT_FALSE(config->getWebSite().contains(QStringLiteral("://")));
}

TEST(Configuration, FoldersAreCreatedOnEveryCall) {
  TempHome home;
  const auto config = edition(2);
  const QString data = config->getDataFolder();
  EXPECT_TRUE(QFileInfo(data).isDir());
  // Removes the tree while the configuration object lives on, so the next call has to make the
  // folder again instead of relying on the earlier one.
  QDir(home.dataHome() + QStringLiteral("/Brenvik")).removeRecursively();
  EXPECT_FALSE(QFileInfo(data).exists());
  EXPECT_EQ(config->getDataFolder(), data);
  EXPECT_TRUE(QFileInfo(data).isDir());
  EXPECT_TRUE(QFileInfo(config->getSettingsFolder()).isDir());

  const QString temp = config->getTempFolder();
  EXPECT_EQ(temp, home.cacheHome() + QStringLiteral("/Brenvik/Tocarra Zevra/"));
  // The temporary folder is closed to the group and to others, so both read bits must be off.
  EXPECT_EQ(QFileInfo(temp).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
}

TEST(Configuration, WithoutXdgVariablesTheFoldersAreUnderHome) {
  TempHome home;
  qunsetenv("XDG_DATA_HOME");
  const QByteArray oldHome = qgetenv("HOME");
  // With the variable unset the data folder falls back to .local/share below HOME, so HOME is
  // pointed at the temporary root and put back afterwards, before other tests read it.
  qputenv("HOME", home.root().toLocal8Bit());
  EXPECT_EQ(edition(2)->getDataFolder(), home.root() + QStringLiteral("/.local/share/Brenvik/Tocarra Zevra/"));
  qputenv("HOME", oldHome);
}

}  // namespace
