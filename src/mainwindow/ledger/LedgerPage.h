#pragma once

#include "mainwindow/MainPage.h"

#include <memory>

namespace Ui {
class LedgerPage;
}

// The tax ledger ("Księga"): the entries of a period and seller, the entry being edited and
// the default economic events of sales and purchases.
class LedgerPage : public MainPage {
  Q_OBJECT
 public:
  LedgerPage(MainWindowModel& model, ControlHandlers& handlers, QWidget* parent = nullptr);
  ~LedgerPage() override;

  void bindData() override;
  // Refills the seller and purchaser boxes and the economic events, reloads the entries of
  // the period and seller, and shows the default events.
  void refreshShown() override;

 private:
  std::unique_ptr<Ui::LedgerPage> ui;
};
