/*
 * Connects the vehicles form to the shared page logic of ServicePage and passes each record
 * operation on to Vehicle. The constructor creates the widgets first, then attaches the columns to
 * both grids, and hands the control pointers to setUpService last. A record travels between page
 * and register as a list of strings: number, owner, then the other fields in the order of
 * controls.fields.
 */
#include "mainwindow/devices/VehiclesPage.h"

#include "ui_VehiclesPage.h"

#include "mainwindow/columns/RegisterColumns.h"
#include "records/devices/Vehicle.h"

VehiclesPage::VehiclesPage(MainWindowModel& model, CommandTable& commands, QWidget* parent)
    : ServicePage(model, commands, parent), ui(std::make_unique<Ui::VehiclesPage>()) {
  ui->setupUi(this);
  attachRegisterColumns(ui->dbgridVehicle, RegisterColumns::Vehicles);
  attachRegisterColumns(ui->dbgridVehicleArchives, RegisterColumns::OrderHistory);
  Controls controls;
  controls.key = ui->edtVehicleNumber;
  controls.owner = ui->cbbVehicleOwner;
  // Entry i here belongs to value i + 2 of the record, after number and owner. The engine number
  // box is entry 2, so it pairs with value 4 in loadRecord and saveRecord; a field added or moved
  // must change in all three.
  controls.fields = {ui->edtVehicleMark,          ui->edtVehicleYearOfProduction, ui->edtVehicleEngineNumber,
                     ui->edtVehicleChassicNumber, ui->edtVehicleCapacity,         ui->edtVehicleCourse};
  controls.clear = ui->btnVehicleClear;
  controls.save = ui->btnVehicleSave;
  controls.first = ui->btnVehicleFirst;
  controls.prior = ui->btnVehiclePrior;
  controls.next = ui->btnVehicleNext;
  controls.last = ui->btnVehicleLast;
  controls.remove = ui->btnVehicleDelete;
  controls.refresh = ui->btnVehicleRefresh;
  controls.load = ui->btnVehicleLoad;
  controls.grid = ui->dbgridVehicle;
  controls.dataSource = QStringLiteral("dsQ_Pojazd");
  controls.history = ui->dbgridVehicleArchives;
  controls.numberFilter = ui->edtRepairRegNrFilter;
  controls.byOwner = ui->chkRepairFilterByOwner;
  controls.ownerFilter = ui->cbbVehicleOwnerFilter;
  setUpService(controls);
}

VehiclesPage::~VehiclesPage() = default;

bool VehiclesPage::loadRecord(const QString& key, QStringList& values) const {
  Vehicle vehicle;
  // An empty key never reaches the register, and on false the caller's values stay untouched.
  if (key.isEmpty() || !vehicle.load(key)) return false;
  values = {vehicle.getNumber(),        vehicle.getOwnerId(),       vehicle.getMark(),
            vehicle.getYearOfProduction(), vehicle.getEngineNumber(), vehicle.getChassisNumber(),
            vehicle.getCapacity(),      vehicle.getMileage()};
  return true;
}

bool VehiclesPage::saveRecord(const QStringList& v) const {
  // value(i) yields an empty string past the end, so a short list saves blanks instead of reading
  // out of range.
  return Vehicle(v.value(0), v.value(1), v.value(2), v.value(3), v.value(4), v.value(5), v.value(6), v.value(7)).save();
}

void VehiclesPage::sort(const QString& numberFilter, const QString& ownerId) const { Vehicle::sort(numberFilter, ownerId); }

void VehiclesPage::setSortColumn(int position) const { Vehicle::setSortColumn(position); }

void VehiclesPage::locate(const QString& key) const { Vehicle::locate(key); }
