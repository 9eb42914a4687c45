#pragma once

#include "mainwindow/MainPage.h"

#include <memory>

namespace Ui {
class PurchasersPage;
}

// The register of purchasers ("Nabywcy"): its list and the panel of its commands.
class PurchasersPage : public MainPage {
  Q_OBJECT
 public:
  PurchasersPage(MainWindowModel& model, ControlHandlers& handlers, QWidget* parent = nullptr);
  ~PurchasersPage() override;

  void bindData() override;
  // Reloads the register and gives its list the focus.
  void refreshShown() override;

 private:
  std::unique_ptr<Ui::PurchasersPage> ui;
};
