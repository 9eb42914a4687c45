#pragma once

#include "mainwindow/MainPage.h"

#include <memory>

namespace Ui {
class SettingsPage;
}

// The settings ("Ustawienia"): print and PDF options, document options, the program's own
// options, the update panel, archiving, the program password and maintenance.
class SettingsPage : public MainPage {
  Q_OBJECT
 public:
  SettingsPage(MainWindowModel& model, ControlHandlers& handlers, QWidget* parent = nullptr);
  ~SettingsPage() override;

  // Lets the controls that follow the cloud and paper choices follow them, and shows the
  // program's version.
  void refreshShown() override;

  // The update button: the first press looks up the newest version on the maker's server and
  // relabels the button "Aktualizuj" (newer) or "Przeinstaluj" (up to date); without an
  // answer it tells that there is no Internet connection. The download that a second press
  // starts comes with the installer download.
  void pnlAktualizujClick();
  // The default VAT rate goes to the new items of the issue tab.
  void cbbVatRateChange();

 private:
  std::unique_ptr<Ui::SettingsPage> ui;
};
