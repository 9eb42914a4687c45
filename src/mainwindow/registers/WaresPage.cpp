#include "mainwindow/registers/WaresPage.h"

#include "ui_WaresPage.h"

#include "core/grids/DBGrid.h"
#include "core/utils/Vclmethods.h"
#include "mainwindow/columns/GridColumns.h"
#include "mainwindow/grids/GridBinding.h"
#include "mainwindow/options/ControlHandlers.h"
#include "records/wares/Ware.h"

WaresPage::WaresPage(MainWindowModel& model, ControlHandlers& handlers, QWidget* parent)
    : MainPage(model, handlers, parent), ui(std::make_unique<Ui::WaresPage>()) {
  ui->setupUi(this);
  GridColumns::attach(ui->DBGrid_Towary);
  // The warehouse switch of the settings tab shows or hides the stock column.
  handlers_.add(QStringLiteral("showWarehouseColumn"), [this] { showWarehouseColumn(); });
}

void WaresPage::showWarehouseColumn() {
  QTableView* grid = ui->DBGrid_Towary;
  if (!grid->model()) return;
  for (int section = 0; section < grid->model()->columnCount(); ++section) {
    if (GridColumns::fieldOfSection(grid, section) == QLatin1String("MAGAZYN"))
      grid->setColumnHidden(section, !Ware::isWarehouseMode());
  }
}

WaresPage::~WaresPage() = default;

void WaresPage::bindData() {
  bindList(ui->DBGrid_Towary, QStringLiteral("DS_L_Towary"));
  // Removed and hidden wares in grey; the stock colours come with the warehouse view.
  drawRemovedColumn(ui->DBGrid_Towary, notePicture());
  showWarehouseColumn();
}

void WaresPage::refreshShown() {
  handlers_.run(QStringLiteral("btnRefreshTowary"));
  focusControl(ui->DBGrid_Towary);
}
