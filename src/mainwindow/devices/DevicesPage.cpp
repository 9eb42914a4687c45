#include "mainwindow/devices/DevicesPage.h"

#include "ui_DevicesPage.h"

#include "core/config/IConfiguration.h"
#include "mainwindow/grids/GridBinding.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/options/ControlHandlers.h"
#include "records/purchasers/Purchaser.h"

namespace {
constexpr int kEdition = 2;
}

DevicesPage::DevicesPage(MainWindowModel& model, ControlHandlers& handlers, QWidget* parent)
    : MainPage(model, handlers, parent), ui(std::make_unique<Ui::DevicesPage>()) {
  ui->setupUi(this);
  GridColumns::attach(ui->dbgridRepair);
  GridColumns::attach(ui->dbgridRepairArchives);
}

DevicesPage::~DevicesPage() = default;

void DevicesPage::bindData() {
  bindList(ui->dbgridRepair, QStringLiteral("dsQ_Tocarra"));
  bindGrid(ui->dbgridRepairArchives, QStringLiteral("DS_ZleceniaArchive"));
}

void DevicesPage::refreshShown() {
  if (!model_.configuration || model_.configuration->getEdition() != kEdition) return;
  Purchaser::fillComboBox(ui->cbbRepairOwner, QStringLiteral("-- wszyscy --"), true);
  Purchaser::fillComboBox(ui->cbbRepairOwnerFilter, QStringLiteral("-- wszyscy --"), true);
  handlers_.run(QStringLiteral("refreshDevicesList"));
}
