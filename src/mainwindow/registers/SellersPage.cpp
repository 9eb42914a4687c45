#include "mainwindow/registers/SellersPage.h"

#include "ui_SellersPage.h"

#include "core/grids/DBGrid.h"
#include "core/utils/Vclmethods.h"
#include "mainwindow/grids/GridBinding.h"
#include "mainwindow/options/ControlHandlers.h"

SellersPage::SellersPage(MainWindowModel& model, ControlHandlers& handlers, QWidget* parent)
    : MainPage(model, handlers, parent), ui(std::make_unique<Ui::SellersPage>()) {
  ui->setupUi(this);
  GridColumns::attach(ui->DBGrid_Sprzedawcy);
}

SellersPage::~SellersPage() = default;

void SellersPage::bindData() {
  bindList(ui->DBGrid_Sprzedawcy, QStringLiteral("DS_L_Sprzedawcy"));
  drawRemovedColumn(ui->DBGrid_Sprzedawcy, notePicture());
}

void SellersPage::refreshShown() {
  handlers_.run(QStringLiteral("btnRefreshSprzedawcow"));
  focusControl(ui->DBGrid_Sprzedawcy);
}
