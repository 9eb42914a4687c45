#include "mainwindow/orders/OrdersPage.h"

#include "ui_OrdersPage.h"

#include "core/utils/Vclmethods.h"
#include "mainwindow/grids/GridBinding.h"
#include "mainwindow/model/StandIns.h"
#include "mainwindow/options/ControlHandlers.h"

OrdersPage::OrdersPage(MainWindowModel& model, ControlHandlers& handlers, QWidget* parent)
    : MainPage(model, handlers, parent), ui(std::make_unique<Ui::OrdersPage>()) {
  ui->setupUi(this);
  GridColumns::attach(ui->dbgrdArchiwum20);
}

OrdersPage::~OrdersPage() = default;

void OrdersPage::bindData() { bindGrid(ui->dbgrdArchiwum20, QStringLiteral("dsQ_Zlecenia")); }

void OrdersPage::refreshShown() {
  standin::fillPurchaserComboBox(ui->cbbNabywca20, QStringLiteral("-- wszyscy --"), true);
  standin::fillVendorComboBox(ui->cbbSprzedawca20, true);
  handlers_.run(QStringLiteral("checkFiltruj20"));
  focusControl(ui->dbgrdArchiwum20);
}
