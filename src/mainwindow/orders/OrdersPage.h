#pragma once

#include "documents/base/OutputMode.h"
#include "mainwindow/MainPage.h"
#include "mainwindow/filters/PeriodFilters.h"
#include "mainwindow/output/StoredDocumentOutput.h"

#include <QStringList>

#include <memory>

class QMenu;
class QTableView;

namespace Ui {
class OrdersPage;
}

namespace platform {
class DataGrid;
class Dataset;
}  // namespace platform

// The service orders ("Zlecenia"): list 8 of the document lists with its period, seller and
// buyer filter, the current order's items and information for the seller, the done flag,
// deleting, a new order and reopening an order into the issue tab.
class OrdersPage : public MainPage {
  Q_OBJECT
 public:
  OrdersPage(MainWindowModel& model, CommandTable& commands, QWidget* parent = nullptr);
  ~OrdersPage() override;

  void bindData() override;
  // Refills the seller and purchaser boxes, applies the filter again and focuses the list.
  void refreshShown() override;
  // A selected order, else message 147; the list reloaded back on its row.
  bool checkGridSelection(bool markCurrent) override;
  void refreshShownList() override;
  // The list of orders, for the toolbar's envelopes.
  QTableView* ordersGrid() const;

  // What the data module shows of the current order: whether it is done, and the seller's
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

  // The list's own handlers.
  void btnLoadZlecenieClick();
  void SpeedButton112Click();
  void SpeedButton1Click();
  void btnZleceniaFirstClick();
  void btnZleceniaPriorClick();
  void btnZleceniaNextClick();
  void btnZleceniaLastClick();
  void btnZleceniaDeleteClick();
  void btnZleceniaRefreshClick();
  void checkZaplacona20Click();
  void checkFiltruj20Click();
  void cbbSprzedawca20Change();
  void cbbNabywca20Change();
  void dbgrdArchiwum20TitleClick(int column);

  // ---- output of the stored orders: preview, print, PDF or e-mail of the orders selected on
  // view (the order list, or an order history whose order the list shows). The
  // issue tab is put back after the run on every path; a failure is logged and shown.
  void loadArchiveOrder(OutputMode mode, QTableView* view);
  // The mail dialog used instead of the program's (tests).
  void setMailDialog(storedoutput::MailDialog dialog) { mailDialog_ = std::move(dialog); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void bindCommands();
  void previewSelectedOrders();
  void wireControls();
  QMenu* makePopup();
  platform::DataGrid* grid() const;
  platform::Dataset* list() const;
  QString currentNumber() const;
  QStringList selectedNumbers() const;
  void markCurrentSelected();
  void refreshList();
  void refillPartyBoxes();
  void wireOutputs();
  // The list's current order reopened into the issue tab; false when it was not.
  bool reopenCurrentOrder();
  void mailOrders(platform::Dataset& rows);

  std::unique_ptr<Ui::OrdersPage> ui;
  storedoutput::MailDialog mailDialog_;
  PeriodFilters periods_;
  QMenu* popup_ = nullptr;
};
