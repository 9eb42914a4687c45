#pragma once

#include "mainwindow/MainPage.h"
#include "mainwindow/filters/PeriodFilters.h"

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

  // What the data module shows of the current order: whether it is paid, and the seller's
  // information.
  void showPaidState(bool paid);
  void showOrderSellerInfo(const QString& text);

  // The period box and the two date pickers of the list.
  void cbbOkres20Change();
  void sortDateOd20Change();
  void sortDateDo20Change();

  // The list's notes and mouse release, shared with the window's other lists;
  // once the lists are bound, their note columns untitled.
  void installListGrids();

 private:
  std::unique_ptr<Ui::OrdersPage> ui;
  PeriodFilters periods_;
};
