/*
 * Fills the shared service page with what is particular to devices: the constructor hands the
 * form's widgets to setUpService, which wires them, and the overrides pass loading, saving,
 * sorting and locating on to Repair. A record travels between the two as a string list in a fixed
 * order: number, owner, name, producer, model, serial number, production year.
 */
#include "mainwindow/devices/DevicesPage.h"

#include "ui_DevicesPage.h"

#include "mainwindow/columns/RegisterColumns.h"
#include "records/devices/Repair.h"

DevicesPage::DevicesPage(MainWindowModel& model, CommandTable& commands, QWidget* parent)
    : ServicePage(model, commands, parent), ui(std::make_unique<Ui::DevicesPage>()) {
  ui->setupUi(this);
  attachRegisterColumns(ui->dbgridRepair, RegisterColumns::Devices);
  attachRegisterColumns(ui->dbgridRepairArchives, RegisterColumns::OrderHistory);
  Controls controls;
  controls.key = ui->edtRepairRegistrationNumber;
  controls.owner = ui->cbbRepairOwner;
  // The order is that of the record's values from index 2 on: edtRepairName takes values[2],
  // edtRepairProductionYear values[6].
  controls.fields = {ui->edtRepairName, ui->edtRepairProducer, ui->edtRepairModel, ui->edtRepairSerialNumber,
                     ui->edtRepairProductionYear};
  controls.clear = ui->btnRepairNew;
  controls.save = ui->btnRepairSave;
  controls.first = ui->btnRepairFirst;
  controls.prior = ui->btnRepairPrior;
  controls.next = ui->btnRepairNext;
  controls.last = ui->btnRepairLast;
  controls.remove = ui->btnRepairDelete;
  controls.refresh = ui->btnRepairRefresh;
  controls.load = ui->btnRepairLoad;
  controls.grid = ui->dbgridRepair;
  controls.dataSource = QStringLiteral("dsQ_Tocarra");
  controls.history = ui->dbgridRepairArchives;
  controls.numberFilter = ui->edtRepairNrFilter;
  controls.byOwner = ui->CheckBox5;
  controls.ownerFilter = ui->cbbRepairOwnerFilter;
  // Comes last, since it copies the struct and connects to its widgets at once.
  setUpService(controls);
}

// Defined here because unique_ptr needs the complete Ui::DevicesPage to delete it.
DevicesPage::~DevicesPage() = default;

bool DevicesPage::loadRecord(const QString& key, QStringList& values) const {
  Repair device;
  // An empty key means no current row; returning false leaves values untouched.
  if (key.isEmpty() || !device.load(key)) return false;
  values = {device.getNumber(), device.getOwnerId(),      device.getName(),          device.getProducer(),
            device.getModel(),  device.getSerialNumber(), device.getProductionYear()};
  return true;
}

bool DevicesPage::saveRecord(const QStringList& v) const {
  return Repair(v.value(0), v.value(1), v.value(2), v.value(3), v.value(4), v.value(5), v.value(6)).save();
}

void DevicesPage::sort(const QString& numberFilter, const QString& ownerId) const { Repair::sort(numberFilter, ownerId); }

void DevicesPage::setSortColumn(int position) const { Repair::setSortColumn(position); }

void DevicesPage::locate(const QString& key) const { Repair::locate(key); }
