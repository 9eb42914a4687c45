#pragma once

#include "mainwindow/MainPage.h"

#include <memory>

namespace Ui {
class WaresPage;
}

// The register of wares ("Towary"): its list and the panel of its commands.
class WaresPage : public MainPage {
  Q_OBJECT
 public:
  WaresPage(MainWindowModel& model, ControlHandlers& handlers, QWidget* parent = nullptr);
  ~WaresPage() override;

  void bindData() override;
  // Reloads the register and gives its list the focus.
  void refreshShown() override;

 private:
  // The stock column shows in warehouse mode only.
  void showWarehouseColumn();

  std::unique_ptr<Ui::WaresPage> ui;
};
