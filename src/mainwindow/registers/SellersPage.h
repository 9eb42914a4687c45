#pragma once

#include "mainwindow/MainPage.h"

#include <memory>

namespace Ui {
class SellersPage;
}

// The register of sellers ("Sprzedawcy"): its list and the panel of its commands.
class SellersPage : public MainPage {
  Q_OBJECT
 public:
  SellersPage(MainWindowModel& model, ControlHandlers& handlers, QWidget* parent = nullptr);
  ~SellersPage() override;

  void bindData() override;
  // Reloads the register and gives its list the focus.
  void refreshShown() override;

 private:
  std::unique_ptr<Ui::SellersPage> ui;
};
