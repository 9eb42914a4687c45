#pragma once

#include "mainwindow/MainPage.h"

#include <memory>

namespace Ui {
class DevicesPage;
}

// The register of serviced devices ("Naprawy", the service edition): the list, the record of the chosen row with its owner, and
// the service orders of that row.
class DevicesPage : public MainPage {
  Q_OBJECT
 public:
  DevicesPage(MainWindowModel& model, ControlHandlers& handlers, QWidget* parent = nullptr);
  ~DevicesPage() override;

  void bindData() override;
  // In its edition: refills the owner boxes and reloads the list.
  void refreshShown() override;

 private:
  std::unique_ptr<Ui::DevicesPage> ui;
};
