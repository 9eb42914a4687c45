#include "mainwindow/registers/WaresPage.h"

#include "ui_WaresPage.h"

#include "core/utils/Vclmethods.h"
#include "mainwindow/grids/GridBinding.h"
#include "mainwindow/options/ControlHandlers.h"

WaresPage::WaresPage(MainWindowModel& model, ControlHandlers& handlers, QWidget* parent)
    : MainPage(model, handlers, parent), ui(std::make_unique<Ui::WaresPage>()) {
  ui->setupUi(this);
  GridColumns::attach(ui->DBGrid_Towary);
}

WaresPage::~WaresPage() = default;

void WaresPage::bindData() { bindGrid(ui->DBGrid_Towary, QStringLiteral("DS_L_Towary")); }

void WaresPage::refreshShown() {
  handlers_.run(QStringLiteral("btnRefreshTowary"));
  focusControl(ui->DBGrid_Towary);
}
