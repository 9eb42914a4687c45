#include "mainwindow/registers/PurchasersPage.h"

#include "ui_PurchasersPage.h"

#include "core/grids/DBGrid.h"
#include "core/utils/Vclmethods.h"
#include "mainwindow/grids/GridBinding.h"
#include "mainwindow/options/ControlHandlers.h"

PurchasersPage::PurchasersPage(MainWindowModel& model, ControlHandlers& handlers, QWidget* parent)
    : MainPage(model, handlers, parent), ui(std::make_unique<Ui::PurchasersPage>()) {
  ui->setupUi(this);
  GridColumns::attach(ui->DBGrid_Kontrahenci);
}

PurchasersPage::~PurchasersPage() = default;

void PurchasersPage::bindData() {
  bindList(ui->DBGrid_Kontrahenci, QStringLiteral("DS_L_Kontrahenci"));
  drawRemovedColumn(ui->DBGrid_Kontrahenci, notePicture());
}

void PurchasersPage::refreshShown() {
  handlers_.run(QStringLiteral("btnRefreshNabycow"));
  focusControl(ui->DBGrid_Kontrahenci);
}
