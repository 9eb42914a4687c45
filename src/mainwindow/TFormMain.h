#pragma once

#include <QMainWindow>

#include <map>
#include <memory>

class IConfiguration;
class IIniFile;
class ILogging;

namespace Ui {
class TFormMain;
}

// The main window: the toolbar panel above the page control ZakladkaMain, whose ten pages
// hold the issue tab, the archive, the registers, the service orders, the ledger and the
// settings.
class TFormMain : public QMainWindow {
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
  };

  explicit TFormMain(QWidget* parent = nullptr);
  ~TFormMain() override;

  // Keeps the services of the run; called once right after the window is created.
  void init(IConfiguration* configuration, ILogging* logging, IIniFile* iniFile);
  // The window's own start-up once the database layer has connected: shows the pages of
  // the edition and chooses the first page from the start-up error state.
  void initializeProgram();

  // Rebuilds the map of visible pages for the edition and shows or hides the tabs.
  void setVisibleTabs();
  // Enables the issue tab when the database is usable and selects it; otherwise selects
  // the settings page and tells why. True when the database is usable.
  bool applyConnectionState();

  const std::map<int, QString>& visiblePages() const { return visiblePages_; }

 private slots:
  void btnWyjscieClick();

 private:
  void loadCaption();

  std::unique_ptr<Ui::TFormMain> ui;
  IConfiguration* configuration_ = nullptr;
  ILogging* logging_ = nullptr;
  IIniFile* iniFile_ = nullptr;
  std::map<int, QString> visiblePages_;
};
