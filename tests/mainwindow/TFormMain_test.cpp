#include "mainwindow/TFormMain.h"

#include "core/config/Editions.h"
#include "core/errors/Errors.h"
#include "core/ini/IniFile.h"
#include "core/log/Logging.h"

#include "MessageBoxRecorder.h"
#include "TempHome.h"

#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

class TFormMainTest : public ::testing::Test {
 protected:
  void SetUp() override { resetErrorLevel(); }
  void TearDown() override { resetErrorLevel(); }

  std::unique_ptr<TFormMain> makeWindow(int edition) {
    configuration = newConfiguration(edition, QStringLiteral("2017.02"), home.root() + QStringLiteral("/bin/x"));
    ini = newIniFile(configuration->getIniPath(), getLogging());
    auto window = std::make_unique<TFormMain>();
    window->init(configuration.get(), &getLogging(), ini.get());
    return window;
  }

  static QTabWidget* pages(TFormMain& window) { return window.findChild<QTabWidget*>(QStringLiteral("ZakladkaMain")); }

  TempHome home;
  MessageBoxRecorder boxes;
  ReleasePtr<IConfiguration> configuration;
  ReleasePtr<IIniFile> ini;
};

TEST_F(TFormMainTest, TenPagesWithTheirCaptions) {
  auto window = makeWindow(2);
  QTabWidget* tabs = pages(*window);
  ASSERT_NE(tabs, nullptr);
  const QStringList captions = {QStringLiteral("Wystaw"),  QStringLiteral("Lumeno"),     QStringLiteral("Sprzedawcy"),
                                QStringLiteral("Nabywcy"), QStringLiteral("Towary"),     QStringLiteral("Zlecenia"),
                                QStringLiteral("Naprawy"), QStringLiteral("Pojazdy"),    QStringLiteral("Księga"),
                                QStringLiteral("Ustawienia")};
  ASSERT_EQ(tabs->count(), captions.size());
  for (int i = 0; i < tabs->count(); ++i) EXPECT_EQ(tabs->tabText(i), captions[i]) << i;
  EXPECT_NE(window->findChild<QWidget*>(QStringLiteral("TabSheet21")), nullptr);
}

TEST_F(TFormMainTest, EachEditionShowsItsPages) {
  struct Case {
    int edition;
    bool devices, vehicles;
  };
  for (const Case c : {Case{2, true, false}, Case{1, false, true}, Case{0, false, false}, Case{4, false, false}}) {
    auto window = makeWindow(c.edition);
    window->setVisibleTabs();
    QTabWidget* tabs = pages(*window);
    EXPECT_EQ(tabs->isTabVisible(TFormMain::PageNaprawy), c.devices) << c.edition;
    EXPECT_EQ(tabs->isTabVisible(TFormMain::PagePojazdy), c.vehicles) << c.edition;
    EXPECT_TRUE(tabs->isTabVisible(TFormMain::PageUstawienia));
    EXPECT_EQ(window->visiblePages().size(), (c.devices || c.vehicles) ? 9u : 8u);
  }
}

TEST_F(TFormMainTest, AUsableDatabaseOpensTheIssueTab) {
  auto window = makeWindow(2);
  window->initializeProgram();
  EXPECT_EQ(pages(*window)->currentIndex(), TFormMain::PageWystaw);
  EXPECT_TRUE(pages(*window)->isTabEnabled(TFormMain::PageWystaw));
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Tocarra Zevra"));
  EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(TFormMainTest, AnUnusableDatabaseOpensTheSettingsAndTellsWhy) {
  auto window = makeWindow(2);
  raiseErrorLevel(4, 57);
  window->initializeProgram();
  EXPECT_EQ(pages(*window)->currentIndex(), TFormMain::PageUstawienia);
  EXPECT_FALSE(pages(*window)->isTabEnabled(TFormMain::PageWystaw));
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("Błąd podczas przebudowy bazy danych: 57"));
}

}  // namespace
