#pragma once

#include "database/DataModuleEvents.h"
#include "mainwindow/commands/CommandTable.h"
#include "mainwindow/model/IMainFrame.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/options/RangedIni.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class IColors;
class IConfiguration;
class IExportImport;
class IIniFile;
class ILogging;
class IMailService;
class IPostCodes;
class ISettings;
class ArchivePage;
class IssueDialogs;
class IssuePage;
class LumenoPrintSettings;
class MainPage;
class OrdersPage;
class PurchasersPage;
class SettingsPage;
class WaresPage;
class QCloseEvent;
class QTimer;

namespace options {
struct Context;
}

namespace Ui {
class TFormMain;
}

// The main window's frame: the toolbar panel Panel4 beside the page control ZakladkaMain,
// whose ten pages are classes of their own. The frame keeps the window's data model and
// hands it to the pages, gives the window its caption, size and edition layout, keeps the
// history of shown pages, reads and writes the options of the INI file and the grids'
// column layouts, and runs the start-up and close sequences. What a page does is the
// page's own. The data module reaches the window through IDataModuleEvents only; the frame
// passes each event on to the page that shows it.
class TFormMain : public QMainWindow, public IDataModuleEvents, public IMainFrame {
  Q_OBJECT

 public:
  // Page indexes of ZakladkaMain.
  enum Page {
    PageWystaw = 0,
    PageArchiwum = 1,
    PageSprzedawcy = 2,
    PageNabywcy = 3,
    PageTowary = 4,
    PageZlecenia = 5,
    PageNaprawy = 6,
    PagePojazdy = 7,
    PageKsiega = 8,
    PageUstawienia = 9,
    PageCount = 10,
  };

  explicit TFormMain(QWidget* parent = nullptr);
  ~TFormMain() override;

  // Keeps the services of the run; called once right after the window is made, before the
  // data module exists. The postal codes, the mail service and the backup service are
  // handed in once the program has them (null until then).
  void init(IConfiguration* configuration, IPostCodes* postCodes, ISettings* settings, ILogging* logging,
            IMailService* mailService, IIniFile* iniFile, IColors* colors, LumenoPrintSettings* printSettings,
            IExportImport* exportImport);
  // The window's start-up once the data module has connected and the report form exists.
  void initializeProgram();

  // Rebuilds the map of visible pages for the edition and shows or hides the tabs.
  void setVisibleTabs();
  // Caption, usable issue tab and start page: the issue tab when the database is usable,
  // else the settings page with the start-up error message. True when usable.
  bool applyConnectionState();
  // The folder the backup dialogs open in: the folder of the last backup (INI "MainForm"
  // "DatabaseDir") while it exists, else the user's documents folder.
  QString getDatabaseDir() const;

  MainWindowModel& model() { return model_; }
  const std::map<int, QString>& visiblePages() const { return model_.visiblePages; }
  // The handlers of the window's commands.
  CommandTable& commands() { return commands_; }
  MainPage* page(int index) const { return pages_.at(std::size_t(index)); }

  // ---- what the data module's lists and the working items ask of the window
  void showPaidState(DatasetKind list, bool paid) override;
  void showPaidAmounts(const QString& paid, const QString& remaining) override;
  void showPurchaseRrButtons(bool visible) override;
  void showOrderSellerInfo(const QString& text) override;
  void showOrders(const QString& number) override;
  bool itemsTakeStock() override;
  void recalculateDocument() override;
  void applyDiscountToCurrent() override;
  void confirmItem() override;

  // ---- what the pages ask of the frame
  void bringIssueTabUp() override;
  void showIssueTabQuietly() override;
  void startTypeAheadWait() override;

 public slots:
  // A page was shown: it is recorded in the history and refreshed.
  void ZakladkaMainChange();
  void btnMainBackClick();
  void btnMainNextClick();
  void btnWyjscieClick();
  void btnMainPolaczClick();
  void btnJpkClick();
  void btnMainExportClick();
  void btnMainImportClick();
  // The envelopes of the shown list's selected documents, or preset from the issue tab.
  void btnMainKopertyClick();

 public:
  // True when the grid of the shown page (on the archive: of the shown sub-page) has a
  // selected row, its current row first marked when asked; otherwise the page's message.
  // Pages without a list answer false silently.
  bool checkGridSelection(bool markCurrent);
  // Reloads the shown page's list and returns to the row that was current.
  void refreshShownList();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // ---- start-up steps
  void loadWindowSize();
  void setBallonTips();
  void loadColumns();
  void loadSettings();
  void setSpecialValuesForModul();
  void fillDocumentKindLists();
  void loadIni();
  void loadSortConfiguration();
  void createZelkorButton();
  void loadTextTable();
  void fillMainComboBoxes();
  void loadMainComboBoxes();
  void loadDateCurrentNumeration();
  void loadCurrencies();
  void loadPrintOptions();
  void refreshFieldsMainWindow();
  void checkVersion();
  void showGreeting();
  void loadCaption();

  // ---- close
  void FormClose();
  void saveOnClose();
  void archiveOnClose();
  void saveColumn();
  void saveWindowSize();
  void saveIniSettings();

  // ---- toolbar
  void wireToolbar();
  void btnMainPomocClick();
  void btnMainInfoClick();
  void btnMainNotesClick();
  void btnMainKalkulacjeClick();
  void Image1Click();
  void btnWebClick();
  void btnSklepClick();
  void Timer1Timer();

  options::Context optionContext();
  MainPage* shownPage() const;
  // The data module's events reach this window from the start-up until the close.
  void startDataModuleEvents();
  void stopDataModuleEvents();
  void showPageQuietly(int page);
  void logDebug(const char* method) const;
  void logError(const char* method, int line, const std::exception& e) const;
  // Runs one step of the close sequence; its failure is logged and the sequence goes on.
  void guardedStep(const char* method, const std::function<void()>& step);

  std::unique_ptr<Ui::TFormMain> ui;
  MainWindowModel model_;
  CommandTable commands_;
  // The INI file as the options see it: stored values outside their controls' ranges refused.
  options::RangedIni rangedIni_;
  std::array<MainPage*, PageCount> pages_{};
  IssuePage* issuePage_ = nullptr;
  std::unique_ptr<IssueDialogs> issueDialogs_;
  ArchivePage* archivePage_ = nullptr;
  OrdersPage* ordersPage_ = nullptr;
  PurchasersPage* purchasersPage_ = nullptr;
  WaresPage* waresPage_ = nullptr;
  SettingsPage* settingsPage_ = nullptr;
  QTimer* timer1_ = nullptr;
  bool closed_ = false;
};

// The one main window of the run (null while none exists).
extern TFormMain* FormMain;
