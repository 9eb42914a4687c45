#include "mainwindow/devices/VehiclesPage.h"

#include "ui_VehiclesPage.h"

#include "core/config/IConfiguration.h"
#include "mainwindow/grids/GridBinding.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/options/ControlHandlers.h"
#include "records/purchasers/Purchaser.h"

namespace {
constexpr int kEdition = 1;
}

VehiclesPage::VehiclesPage(MainWindowModel& model, ControlHandlers& handlers, QWidget* parent)
    : MainPage(model, handlers, parent), ui(std::make_unique<Ui::VehiclesPage>()) {
  ui->setupUi(this);
  GridColumns::attach(ui->dbgridVehicle);
  GridColumns::attach(ui->dbgridVehicleArchives);
}

VehiclesPage::~VehiclesPage() = default;

void VehiclesPage::bindData() {
  bindList(ui->dbgridVehicle, QStringLiteral("dsQ_Pojazd"));
  bindGrid(ui->dbgridVehicleArchives, QStringLiteral("DS_ZleceniaArchive"));
}

void VehiclesPage::refreshShown() {
  if (!model_.configuration || model_.configuration->getEdition() != kEdition) return;
  Purchaser::fillComboBox(ui->cbbVehicleOwner, QStringLiteral("-- wszyscy --"), true);
  Purchaser::fillComboBox(ui->cbbVehicleOwnerFilter, QStringLiteral("-- wszyscy --"), true);
  handlers_.run(QStringLiteral("refreshVehiclesList"));
}
