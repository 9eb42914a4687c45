/*
 * Runs the program's entry, runTocarra, to its end and checks the exit code, the message boxes and
 * the log. Three tests pass in scripted windows that return or throw at once; the last one uses
 * the real user interface and lets a database hook throw. The fixture gives each test its own home
 * folder with an ini file and a recorder for the boxes.
 */
#include "Entry.h"
#include "TocarraUserInterface.h"

#include "core/app/App.h"
#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "database/DatabaseHooks.h"
#include "database/TFormDatabase.h"

#include "FolderLock.h"
#include "MessageBoxRecorder.h"
#include "TempHome.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Windows that fail while they are being built, or that close at once.
class ScriptedWindows : public IUserInterface {
 public:
  enum class Outcome { Run, ThrowError, ThrowOther };
  explicit ScriptedWindows(Outcome outcome) : outcome_(outcome) {}

  void startApplication(const AppServices&) override {
    if (outcome_ == Outcome::ThrowError) throw std::runtime_error("nie można utworzyć okna");
    // An int is not a std::exception, so only a catch-all handler can turn this into an exit code.
    if (outcome_ == Outcome::ThrowOther) throw 42;
  }
  void destroyMainForms() override {}

 private:
  Outcome outcome_;
};

class Entry : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir().mkpath(home.dataFolder());
    writeFile(home.dataFolder() + QStringLiteral("Lumeno.ini"), "[Debug]\r\nErrorLogin=1\r\n");
  }
  // Runs while the home folder member still exists, so logging is reset before that folder's
  // object is destroyed.
  void TearDown() override { initLogging(QString(), 0, 0); }

  int run(ScriptedWindows::Outcome outcome) {
    return runTocarra(home.root() + QStringLiteral("/bin/tocarra"), std::make_unique<ScriptedWindows>(outcome));
  }
  QByteArray log() const { return readFile(home.dataFolder() + QStringLiteral("logs")); }

  TempHome home;
  MessageBoxRecorder boxes;
};

TEST_F(Entry, ANormalRunEndsWithZero) {
  EXPECT_EQ(run(ScriptedWindows::Outcome::Run), kExitNormal);
  EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(Entry, AFailedStartIsLoggedShownAndEndsWithANonZeroCode) {
  EXPECT_EQ(run(ScriptedWindows::Outcome::ThrowError), kExitStartFailed);
  // The log is compared as bytes: \xBF and \xE6 are "ż" and "ć" in Windows-1250, so the same
  // message written as UTF-8 would not match.
  EXPECT_TRUE(log().contains("Tocarra wWinMain nie mo\xBF""na utworzy\xE6 okna"));
  // Fatal on purpose, because the next check indexes the first box.
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text,
            QStringLiteral("Wystąpił błąd podczas startowania programu. Proszę zainstalować program ponownie."));
}

TEST_F(Entry, AnUnknownFailureAlsoEndsWithANonZeroCode) {
  EXPECT_EQ(run(ScriptedWindows::Outcome::ThrowOther), kExitStartFailed);
  // A thrown int carries no message text, so only the fixed prefix can be expected.
  EXPECT_TRUE(log().contains("Tocarra wWinMain"));
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].caption, QStringLiteral("Błąd aplikacji!"));
}

// A failure after the windows exist: the real windows and data module are torn down
// before the Qt application object goes, the guard is released and the code is 2.
TEST_F(Entry, AFailureAfterTheWindowsExistTearsThemDownAtOnce) {
  // The hooks are global to the process. They are put back right after the run, before any check,
  // so later tests do not inherit the throwing one.
  databaseHooks().isHostReachable = [](const QString&) -> bool { throw std::runtime_error("sieć nie odpowiada"); };
  const int code = runTocarra(home.root() + QStringLiteral("/bin/tocarra"), std::make_unique<TocarraUserInterface>());
  databaseHooks() = defaultDatabaseHooks();

  EXPECT_EQ(code, kExitStartFailed);
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, getMessage(1).text);
  EXPECT_TRUE(log().contains("Tocarra wWinMain sie\xE6 nie odpowiada"));
  // Both globals must be cleared and not merely left behind, as a stale pointer would look like a
  // live program to later code.
  EXPECT_EQ(getApp(), nullptr);
  EXPECT_EQ(FormDatabase, nullptr);
  // A main window that outlived the teardown would still be listed here.
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_STRNE(w->metaObject()->className(), "TFormMain");
  EXPECT_EQ(folderLockHolder(home.dataFolder()), 0);
}

}  // namespace
