#pragma once

#include "mainwindow/MainPage.h"

#include <memory>

namespace Ui {
class OrdersPage;
}

// The service orders ("Zlecenia"): the list of orders with its seller and purchaser filter.
class OrdersPage : public MainPage {
  Q_OBJECT
 public:
  OrdersPage(MainWindowModel& model, ControlHandlers& handlers, QWidget* parent = nullptr);
  ~OrdersPage() override;

  void bindData() override;
  // Refills the seller and purchaser boxes, applies the filter again and focuses the list.
  void refreshShown() override;

 private:
  std::unique_ptr<Ui::OrdersPage> ui;
};
