#include "mainwindow/registers/WaresPage.h"

#include "ui_WaresPage.h"

#include "core/grids/DBGrid.h"
#include "core/utils/Vclmethods.h"
#include "mainwindow/grids/GridBinding.h"
#include "mainwindow/options/ControlHandlers.h"

WaresPage::WaresPage(MainWindowModel& model, ControlHandlers& handlers, QWidget* parent)
    : MainPage(model, handlers, parent), ui(std::make_unique<Ui::WaresPage>()) {
  ui->setupUi(this);
  GridColumns::attach(ui->DBGrid_Towary);
}

WaresPage::~WaresPage() = default;

void WaresPage::bindData() {
  bindList(ui->DBGrid_Towary, QStringLiteral("DS_L_Towary"));
  // Removed and hidden wares in grey; the stock colours come with the warehouse view.
  drawRemovedColumn(ui->DBGrid_Towary, notePicture());
}

void WaresPage::refreshShown() {
  handlers_.run(QStringLiteral("btnRefreshTowary"));
  focusControl(ui->DBGrid_Towary);
}
