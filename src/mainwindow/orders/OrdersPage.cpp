#include "mainwindow/orders/OrdersPage.h"

#include "ui_OrdersPage.h"

#include "core/grids/DBGrid.h"
#include "core/utils/Vclmethods.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/grids/GridBinding.h"
#include "mainwindow/options/ControlHandlers.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

#include <QSignalBlocker>

OrdersPage::OrdersPage(MainWindowModel& model, ControlHandlers& handlers, QWidget* parent)
    : MainPage(model, handlers, parent), ui(std::make_unique<Ui::OrdersPage>()), periods_(model, handlers) {
  ui->setupUi(this);
  connectPeriodRow(this, handlers, periodRows().back(), [this] { cbbOkres20Change(); }, [this] { sortDateOd20Change(); },
                   [this] { sortDateDo20Change(); });
  GridColumns::attach(ui->dbgrdArchiwum20);
}

OrdersPage::~OrdersPage() = default;

void OrdersPage::bindData() {
  bindList(ui->dbgrdArchiwum20, QStringLiteral("dsQ_Zlecenia"));
  drawInvoiceColumn(ui->dbgrdArchiwum20, [this] { return model_.colourArchiveRows; }, notePicture());
  installListGrids();
}

void OrdersPage::refreshShown() {
  Purchaser::fillComboBox(ui->cbbNabywca20, QStringLiteral("-- wszyscy --"), true);
  Vendor::fillComboBox(ui->cbbSprzedawca20, true);
  handlers_.run(QStringLiteral("checkFiltruj20"));
  focusControl(ui->dbgrdArchiwum20);
}

void OrdersPage::cbbOkres20Change() {
  periods_.applyPeriod(ui->cbbOkres20, ui->sortDateOd20, ui->sortDateDo20, 8, ui->dbgrdArchiwum20);
}
void OrdersPage::sortDateOd20Change() { periods_.setPeriodOther(ui->cbbOkres20, ui->sortDateOd20, ui->sortDateDo20); }
void OrdersPage::sortDateDo20Change() { periods_.setPeriodOther(ui->cbbOkres20, ui->sortDateOd20, ui->sortDateDo20); }

void OrdersPage::showPaidState(bool paid) {
  const QSignalBlocker blocker(ui->checkZaplacona20);
  ui->checkZaplacona20->setChecked(paid);
}

void OrdersPage::showOrderSellerInfo(const QString& text) { ui->memoInfoSprzedawca->setPlainText(text); }
