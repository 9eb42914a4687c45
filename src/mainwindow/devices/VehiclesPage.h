#pragma once

#include "mainwindow/MainPage.h"

#include <memory>

namespace Ui {
class VehiclesPage;
}

// The register of vehicles ("Pojazdy", the car-service edition): the list, the record of the chosen row with its owner, and
// the service orders of that row.
class VehiclesPage : public MainPage {
  Q_OBJECT
 public:
  VehiclesPage(MainWindowModel& model, ControlHandlers& handlers, QWidget* parent = nullptr);
  ~VehiclesPage() override;

  void bindData() override;
  // In its edition: refills the owner boxes and reloads the list.
  void refreshShown() override;

 private:
  std::unique_ptr<Ui::VehiclesPage> ui;
};
