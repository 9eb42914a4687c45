#include "DataModuleFixture.h"

#include "core/print/LocalPrinters.h"
#include "core/print/PrintSettings.h"
#include "core/settings/Settings.h"
#include "mainwindow/TFormMain.h"
#include "mainwindow/columns/GridColumns.h"

#include <QHeaderView>
#include <QTabWidget>
#include <QTableView>

namespace {

class TFormMainDatabaseTest : public DataModuleFixture {
 protected:
  void SetUp() override {
    DataModuleFixture::SetUp();
    LocalPrinters::setSource([] { return QStringList{QStringLiteral("Biuro")}; });
    settings = newSettings(configuration->getSettingsFile());
  }
  void TearDown() override {
    window.reset();
    LocalPrinters::setSource(nullptr);
    DataModuleFixture::TearDown();
  }

  TFormMain& start() {
    window = std::make_unique<TFormMain>();
    window->init(configuration.get(), nullptr, settings.get(), &getLogging(), nullptr, ini.get(), nullptr, &print,
                 nullptr);
    window->initializeProgram();
    return *window;
  }
  QTabWidget* pages() const { return window->findChild<QTabWidget*>(QStringLiteral("ZakladkaMain")); }

  ReleasePtr<ISettings> settings;
  LumenoPrintSettings print;
  std::unique_ptr<TFormMain> window;
};

TEST_F(TFormMainDatabaseTest, AConnectedDatabaseOpensTheIssueTabWithItsItemsGrid) {
  connected();
  ASSERT_TRUE(isStartupOk());
  boxes.clear();
  TFormMain& w = start();
  EXPECT_EQ(pages()->currentIndex(), TFormMain::PageWystaw);
  EXPECT_TRUE(pages()->isTabEnabled(TFormMain::PageWystaw));
  EXPECT_TRUE(boxes.boxes().empty());
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Tocarra Zevra 2017"));

  // The items grid shows the working items in its designed columns.
  auto* grid = w.findChild<QTableView*>(QStringLiteral("DBGrid_Pozycje"));
  ASSERT_NE(grid->model(), nullptr);
  ASSERT_GT(grid->model()->columnCount(), 0);
  QStringList shown;
  for (int visual = 0; visual < grid->horizontalHeader()->count(); ++visual) {
    const int section = grid->horizontalHeader()->logicalIndex(visual);
    if (!grid->horizontalHeader()->isSectionHidden(section)) shown << GridColumns::fieldOfSection(grid, section);
  }
  EXPECT_EQ(shown.mid(0, 4), (QStringList{"LP", "NAZWA", "PKWIU", "ILOSC"}));
  EXPECT_FALSE(shown.contains(QStringLiteral("OPIS")));
}

TEST_F(TFormMainDatabaseTest, ADatabaseThatCannotBeOpenedShowsTheSettingsAndTheReason) {
  // No business database at the configured place.
  makeModule();
  EXPECT_FALSE(connectDatabaseFromIni());
  ASSERT_FALSE(isStartupOk());
  boxes.clear();
  start();
  EXPECT_EQ(pages()->currentIndex(), TFormMain::PageUstawienia);
  EXPECT_FALSE(pages()->isTabEnabled(TFormMain::PageWystaw));
  ASSERT_FALSE(boxes.boxes().empty());
  EXPECT_EQ(boxes.boxes().back().text, getMessage(0).text);
  EXPECT_FALSE(getMessage(0).text.isEmpty());
  EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("trybie awaryjnym")));
}

}  // namespace
