/*
 * Runs the settings store against a real XML file in a temporary home. A test opens a store with
 * newSettings, changes it in memory with set and writes it with save; a second store on the same
 * path, or XmlParser directly, then shows what reached the disk. The key rules held here are that
 * set alone never touches the file and that reading an absent key is no error.
 */
#include "core/log/Logging.h"
#include "core/settings/Settings.h"

#include "MessageBoxRecorder.h"
#include "TempHome.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { initLogging(home.root() + QStringLiteral("/logs"), 1, 0); }

  // Declared before path, because members are initialised in declaration order and path is built
  // from home.root().
  TempHome home;
  MessageBoxRecorder boxes;
  QString path = home.root() + QStringLiteral("/Settings.xml");
};

TEST_F(SettingsTest, AnAbsentKeyReadsAsFlagOffAndEmptyText) {
  auto settings = newSettings(path);
  EXPECT_EQ(settings->get(QStringLiteral("TaxExemption")), std::make_pair(false, QString()));
}

TEST_F(SettingsTest, SetValuesComeBackAfterSaveAndALaterRun) {
  {
    auto settings = newSettings(path);
    settings->set(QStringLiteral("TaxExemption"), true, QStringLiteral("art. 43 ust. 1\r\npkt 2"));
    settings->set(QStringLiteral("WzNotes"), false, QStringLiteral("Uwagi"));
    // Replaces both the flag and the text of the earlier TaxExemption entry, so the later run
    // reads (false, "zmienione").
    settings->set(QStringLiteral("TaxExemption"), false, QStringLiteral("zmienione"));
    EXPECT_FALSE(QFile::exists(path));  // memory only until save
    ASSERT_TRUE(settings->save());
  }
  auto settings = newSettings(path);
  EXPECT_EQ(settings->get(QStringLiteral("TaxExemption")), std::make_pair(false, QStringLiteral("zmienione")));
  EXPECT_EQ(settings->get(QStringLiteral("WzNotes")), std::make_pair(false, QStringLiteral("Uwagi")));
  EXPECT_EQ(settings->get(QStringLiteral("taxexemption")).second, QString());  // keys match with case
}

TEST_F(SettingsTest, DuplicateKeysTheFirstIsReadAndChangedAndBothAreWrittenBack) {
  writeFile(path,
            "<XML><Record><Type>k</Type><Name>first</Name><Value>1</Value></Record>"
            "<Record><Type>k</Type><Name>second</Name><Value>0</Value></Record></XML>");
  {
    auto settings = newSettings(path);
    EXPECT_EQ(settings->get("k"), std::make_pair(true, QStringLiteral("first")));
    // Only the first k record changes, from (true, "first") to (false, "changed"); the second
    // keeps its place and its text.
    settings->set("k", false, "changed");
    ASSERT_TRUE(settings->save());
  }
  XmlParser::records records;
  ASSERT_TRUE(XmlParser::loadFromFile(path, records));
  const XmlParser::records expected = {{"k", false, "changed"}, {"k", false, "second"}};
  EXPECT_EQ(records, expected);
}

TEST_F(SettingsTest, AnEmptyStoreWritesNothing) {
  writeFile(path, "<Other/>");
  auto settings = newSettings(path);
  // An empty store reports success without writing, otherwise the foreign document would be
  // replaced.
  EXPECT_TRUE(settings->save());
  EXPECT_EQ(readFile(path), QByteArray("<Other/>"));
}

TEST_F(SettingsTest, AnUnusableFileStartsEmptyAndTheNextSaveHoldsOnlyThisRun) {
  // Record and XML are never closed, so parsing fails and the old key is not available.
  writeFile(path, "<XML><Record><Type>old</Type>");
  auto settings = newSettings(path);
  EXPECT_EQ(settings->get("old").second, QString());
  settings->set("new", true, "x");
  ASSERT_TRUE(settings->save());
  XmlParser::records records;
  ASSERT_TRUE(XmlParser::loadFromFile(path, records));
  EXPECT_EQ(records, XmlParser::records({{"new", true, "x"}}));
  EXPECT_TRUE(QFile::exists(path + ".bad"));
}

}  // namespace
