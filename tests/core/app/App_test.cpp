#include "core/app/App.h"

#include "core/app/RunEnd.h"
#include "core/settings/Settings.h"

#include "core/config/IConfiguration.h"
#include "core/log/Logging.h"
#include "platform/text/Formats.h"

#include "TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Stands in for the windows: records what it saw of the services when the application
// object started and stopped it.
class RecordingUserInterface : public IUserInterface {
 public:
  explicit RecordingUserInterface(QStringList& events) : events_(events) {}

  // Each check adds its own event only when it holds, so a comparison with the expected list shows
  // which one failed.
  void startApplication(const AppServices& services) override {
    events_ << QStringLiteral("startApplication");
    if (services.configuration && services.iniFile && services.log) events_ << QStringLiteral("services ready");
    if (services.configuration && QFile::exists(services.configuration->getWorkingDatabase()))
      events_ << QStringLiteral("database in place");
    // Looks at the stored settings and at two formatted values as well: 1234.5 with two decimals
    // and grouping gives 1 234,50, with the blank between thousands and the comma before the
    // decimals.
    const platform::FormatSettings& f = platform::formatSettings();
    if (f.currencyText == QStringLiteral("zł") && f.currencyDecimals == 2 && f.shortDateFormat == "yyyy-MM-dd" &&
        f.longDateFormat == "d MMMM yyyy" && f.dateSeparator == u'-' && f.thousandsSeparator == u' ' &&
        f.decimalSeparator == u',' && platform::formatShortDate(QDate(2017, 12, 18)) == "2017-12-18" &&
        platform::formatFixed(1234.5, 2, true) == "1 234,50")
      events_ << QStringLiteral("formats set");
    iniFile_ = services.iniFile;
    // Written here and read back in destroyMainForms(), which proves that the same INI object
    // still works then.
    iniFile_->setString(QStringLiteral("Test"), QStringLiteral("Key"), QStringLiteral("1"));
  }

  void destroyMainForms() override {
    // The pointer stays null when startApplication() never ran, so a refused start leaves no
    // event.
    if (!iniFile_) return;  // no windows were made
    // The INI file must still be there while the forms go.
    events_ << (iniFile_ && iniFile_->getString(QStringLiteral("Test"), QStringLiteral("Key"), {}) == "1"
                    ? QStringLiteral("destroyMainForms with services")
                    : QStringLiteral("destroyMainForms"));
  }

 private:
  QStringList& events_;
  IIniFile* iniFile_ = nullptr;
};

class AppStartup : public ::testing::Test {
 protected:
  QString programPath() const { return home.root() + QStringLiteral("/bin/tocarra"); }
  QString templatePath() const { return home.root() + QStringLiteral("/bin/db/Lumeno.fdb"); }
  QString workingPath() const { return home.dataFolder() + QStringLiteral("db/Lumeno.fdb"); }

  App& makeApp() {
    return newApp(2, QStringLiteral("2017.02"), programPath(), std::make_unique<RecordingUserInterface>(events));
  }

  // gtest builds a new fixture for each test, so no files or events carry over from one to
  // another.
  TempHome home;
  QStringList events;
};

TEST_F(AppStartup, ServicesExistBeforeTheWindowsAndOutliveThem) {
  QDir().mkpath(home.root() + QStringLiteral("/bin/db"));
  writeFile(templatePath(), "template database");
  // Formats of another locale, as the process might start with: the start-up replaces them.
  platform::formatSettings() = {QStringLiteral("EUR"), 3, QStringLiteral("dd.MM.yy"), QStringLiteral("MMMM d, yyyy"),
                                u'.', u',', u'.'};

  App& app = makeApp();
  EXPECT_TRUE(app.init());
  app.finish();

  EXPECT_EQ(events, (QStringList{QStringLiteral("startApplication"), QStringLiteral("services ready"),
                                 QStringLiteral("database in place"), QStringLiteral("formats set"),
                                 QStringLiteral("destroyMainForms with services")}));
  EXPECT_EQ(readFile(workingPath()), QByteArray("template database"));
  EXPECT_EQ(getApp(), nullptr);
}

TEST_F(AppStartup, AnExistingDatabaseIsNotReplacedAndAMissingTemplateIsSkipped) {
  QDir().mkpath(home.root() + QStringLiteral("/bin/db"));
  QDir().mkpath(home.dataFolder() + QStringLiteral("db"));
  writeFile(workingPath(), "user data");
  writeFile(templatePath(), "template database");
  App& first = makeApp();
  first.init();
  first.finish();
  EXPECT_EQ(readFile(workingPath()), QByteArray("user data"));

  // With neither a working database nor a template, the start has nothing to copy and must not
  // leave an empty database behind.
  QFile::remove(workingPath());
  QFile::remove(templatePath());
  App& second = makeApp();
  second.init();
  second.finish();
  EXPECT_FALSE(QFile::exists(workingPath()));
}

// A run killed while it replaced a file (a restore writes the whole database beside the
// old one) leaves the new file under a temporary name; the next start removes exactly
// those names of its own making and nothing else.
TEST_F(AppStartup, TheStartRemovesTemporaryFilesAKilledRunLeft) {
  const QString data = home.dataFolder();
  QDir().mkpath(data + QStringLiteral("db"));
  writeFile(workingPath(), "user data");
  // The shape to remove is the full file name, then .tmp, digits, a dash and digits up to the end.
  const QStringList leftovers = {QStringLiteral("db/Lumeno.fdb.tmp48213-0"), QStringLiteral("db/Lumeno.fdb.tmp7-12"),
                                 QStringLiteral("Lumeno.ini.tmp48213-1")};
  // Each of the temporary-looking names misses that shape in one place: no numbers after .tmp, no
  // dash and second number, a letter for the first number, or more text after the last digit.
  const QStringList kept = {QStringLiteral("db/Lumeno.fdb"),          QStringLiteral("db/Lumeno.fdb.tmp"),
                            QStringLiteral("db/Lumeno.fdb.tmp48213"), QStringLiteral("db/Lumeno.fdb.tmpx-0"),
                            QStringLiteral("db/kopia.tmp1-0.zip"),    QStringLiteral("notatki.tmp12-3.txt")};
  for (const QString& name : leftovers + kept) {
    if (name != QStringLiteral("db/Lumeno.fdb")) writeFile(data + name, "x");
  }
  QDir().mkpath(data + QStringLiteral("Settings.tmp5-0"));  // a folder of that shape is no file of ours

  App& app = makeApp();
  EXPECT_TRUE(app.init());
  app.finish();

  for (const QString& name : leftovers) EXPECT_FALSE(QFile::exists(data + name)) << name.toStdString();
  for (const QString& name : kept) EXPECT_TRUE(QFile::exists(data + name)) << name.toStdString();
  EXPECT_TRUE(QFileInfo(data + QStringLiteral("Settings.tmp5-0")).isDir());
  EXPECT_EQ(readFile(workingPath()), QByteArray("user data"));
}

// startApplication() runs inside first.init(), so the second start is tried while the first holds
// the guard. The refusal must come before the second user interface is started, which the empty
// event list shows.
TEST_F(AppStartup, ASecondInstanceIsRefusedUntilTheFirstFinishes) {
  QStringList secondEvents;
  // The running instance holds the guard while its windows are up.
  class NestedStart : public IUserInterface {
   public:
    NestedStart(const QString& path, QStringList& events) : path_(path), events_(events) {}
    void startApplication(const AppServices&) override {
      App second(2, QStringLiteral("2017.02"), path_, std::make_unique<RecordingUserInterface>(events_));
      refused = !second.init();
      second.finish();
    }
    void destroyMainForms() override {}
    bool refused = false;

   private:
    QString path_;
    QStringList& events_;
  };
  auto nested = std::make_unique<NestedStart>(programPath(), secondEvents);
  // The application object takes over the unique_ptr, so a raw pointer is kept for the result and
  // read only before first.finish().
  NestedStart* probe = nested.get();
  App& first = newApp(2, QStringLiteral("2017.02"), programPath(), std::move(nested));
  EXPECT_TRUE(first.init());
  EXPECT_TRUE(probe->refused);
  EXPECT_TRUE(secondEvents.isEmpty());
  first.finish();

  App& third = makeApp();
  EXPECT_TRUE(third.init());
  third.finish();
}

TEST_F(AppStartup, LogSwitchesComeFromTheDebugSection) {
  QDir().mkpath(home.dataFolder());
  // The file has to be in place before init(), which reads the switches. Errors are switched off
  // and debug lines on, so of the two messages below only the second may reach the log.
  writeFile(home.dataFolder() + QStringLiteral("Lumeno.ini"), "[Debug]\r\nErrorLogin=0\r\nDebugLogin=1\r\n");
  App& app = makeApp();
  app.init();
  getLogging().error(QStringLiteral("an error"));
  getLogging().debug(QStringLiteral("a step"));
  app.finish();
  const QByteArray log = readFile(home.dataFolder() + QStringLiteral("logs"));
  EXPECT_FALSE(log.contains("an error"));
  EXPECT_TRUE(log.contains("DEBUG: "));
  // The log settings are process-wide, so they are put back to no file and both switches off while
  // the home still exists.
  initLogging(QString(), 0, 0);
}

// Stands in for the mail and the backup service of the online layer: records when the
// application object makes and frees them.
TEST_F(AppStartup, TheOnlineServicesAreMadeAndFreedAtTheirPlaces) {
  QStringList order;
  class Probe : public IUserInterface {
   public:
    explicit Probe(QStringList& order) : order_(order) {}
    void startApplication(const AppServices& services) override {
      order_ << QStringLiteral("windows with mail %1, backup %2")
                    .arg(services.mailService != nullptr)
                    .arg(services.exportImport != nullptr);
    }
    void destroyMainForms() override { order_ << QStringLiteral("windows gone"); }

   private:
    QStringList& order_;
  };
  // Only the addresses matter: the core never looks inside the services.
  static char mail;
  // Two separate objects give two distinct non-null addresses. The deleters of the handles only
  // record the release, so nothing is ever deleted through the cast pointers.
  static char backup;
  serviceMakers().mailService = [&](ILogging&) {
    order << QStringLiteral("mail made");
    return ServiceHandle<IMailService>(reinterpret_cast<IMailService*>(&mail),
                                       [&](IMailService*) { order << QStringLiteral("mail freed"); });
  };
  serviceMakers().exportImport = [&](IConfiguration* configuration, ILogging*, IIniFile* iniFile) {
    order << (configuration && iniFile ? QStringLiteral("backup made") : QStringLiteral("backup without services"));
    // The text tells the moment of the release: the application object is still registered but its
    // configuration is already gone. The backup service must therefore not ask it for the
    // configuration when it is freed.
    return ServiceHandle<IExportImport>(reinterpret_cast<IExportImport*>(&backup), [&](IExportImport*) {
      order << (getApp() && !getApp()->getConfiguration() ? QStringLiteral("backup freed last")
                                                          : QStringLiteral("backup freed"));
    });
  };
  App& app = newApp(2, QStringLiteral("2017.02"), programPath(), std::make_unique<Probe>(order));
  EXPECT_TRUE(app.init());
  app.finish();
  // The makers capture locals of this test, so they have to go before it ends; clearing them here
  // also prepares the start without services below.
  serviceMakers() = ServiceMakers{};
  EXPECT_EQ(order, (QStringList{QStringLiteral("mail made"), QStringLiteral("backup made"),
                                QStringLiteral("windows with mail 1, backup 1"), QStringLiteral("windows gone"),
                                QStringLiteral("mail freed"), QStringLiteral("backup freed last")}));

  // Without makers the services are absent and the program still starts.
  order.clear();
  App& plain = newApp(2, QStringLiteral("2017.02"), programPath(), std::make_unique<Probe>(order));
  EXPECT_TRUE(plain.init());
  plain.finish();
  EXPECT_EQ(order, (QStringList{QStringLiteral("windows with mail 0, backup 0"), QStringLiteral("windows gone")}));
}

// Stands in for the windows of a run that changes a setting and then, as the repair and
// the reset do, may end without saving.
class SettingUserInterface : public IUserInterface {
 public:
  explicit SettingUserInterface(bool endWithoutSaving) : endWithoutSaving_(endWithoutSaving) {}
  void startApplication(const AppServices& services) override {
    services.settings->set(QStringLiteral("TaxExemption"), true, QStringLiteral("art. 43"));
    if (endWithoutSaving_) runend::terminateWithoutSaving();
  }
  void destroyMainForms() override {}

 private:
  bool endWithoutSaving_;
};

TEST_F(AppStartup, ARunEndedWithoutSavingLeavesTheSettingsFileAlone) {
  int loopEnds = 0;
  runend::setTerminator([&loopEnds] { ++loopEnds; });
  // The order matters for the counter: it is 0 after the saving run and 1 after the other.
  for (const bool withoutSaving : {false, true}) {
    const QString settingsFile = home.dataFolder() + QStringLiteral("Settings/Settings.xml");
    QFile::remove(settingsFile);
    App& app = newApp(2, QStringLiteral("2017.02"), programPath(), std::make_unique<SettingUserInterface>(withoutSaving));
    ASSERT_TRUE(app.init());
    app.finish();
    EXPECT_EQ(QFile::exists(settingsFile), !withoutSaving) << withoutSaving;
    EXPECT_EQ(loopEnds, withoutSaving ? 1 : 0);
    // Clears the state left by terminateWithoutSaving(), which would otherwise carry over into the
    // next run in this process.
    runend::reset();
  }
  // The terminator refers to a local counter, so it is taken out before the test returns.
  runend::setTerminator({});
}

}  // namespace
