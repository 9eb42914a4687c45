/*
 * Gives the shared operations of Service the table, columns and orders of vehicles. A vehicle
 * travels as a list of eight strings, written by values() for save() and read back by load() in
 * the same order. The order of the list's titles is a different one, so a sort position must not
 * be used as an index into columns().
 */
#include "records/devices/Vehicle.h"

namespace {

// The data module's SAMOCHODY table and vehicles list.
int vehiclesSortColumn = 0;
// Entries go by title position: 4 orders by POJEMNOSC, although the fifth entry of columns() is
// SILNIK.
const ServiceTable kVehicles{DatasetKind::Pojazd, "SAMOCHODY", "NR_REJ", "CommonCode\\classDb\\ClassVehicle", "Vehicle::save",
                             {"NR_REJ", "CHAR_LENGTH(ID_KONTRAHENTA)", "CHAR_LENGTH(MARKA)", "ROCZNIK", "POJEMNOSC",
                              "PRZEBIEG", "SILNIK", "NADWOZIE"},
                             &vehiclesSortColumn};

// A column added or moved here needs the same change in values(), in the constructor call of
// load() and in the constructor itself.
const QStringList& columns() {
  static const QStringList list = {QStringLiteral("NR_REJ"),   QStringLiteral("ID_KONTRAHENTA"),
                                   QStringLiteral("MARKA"),    QStringLiteral("ROCZNIK"),
                                   QStringLiteral("SILNIK"),   QStringLiteral("NADWOZIE"),
                                   QStringLiteral("POJEMNOSC"), QStringLiteral("PRZEBIEG")};
  return list;
}

}  // namespace

Vehicle::Vehicle(const QString& number, const QString& owner, const QString& make, const QString& yearOfProduction,
                 const QString& engineNumber, const QString& chassisNumber, const QString& capacity,
                 const QString& mileage)
    : Service(number, owner),
      make_(make),
      yearOfProduction_(yearOfProduction),
      engineNumber_(engineNumber),
      chassisNumber_(chassisNumber),
      capacity_(capacity),
      mileage_(mileage) {}

QStringList Vehicle::values() const {
  return {number_, owner_, make_, yearOfProduction_, engineNumber_, chassisNumber_, capacity_, mileage_};
}

bool Vehicle::exists(const QString& number) { return Service::exists(kVehicles, number); }

bool Vehicle::locate(const QString& number) { return Service::locate(kVehicles, number); }

bool Vehicle::load(const QString& number) {
  QStringList v;
  // When the number is not found, the object keeps the values it had.
  if (!Service::load(kVehicles, number, columns(), v)) return false;
  *this = Vehicle(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
  return true;
}

bool Vehicle::save() { return Service::save(kVehicles, columns(), values()); }

// The position is shared by the whole run and takes effect when sort() next builds the query.
void Vehicle::setSortColumn(int index) { *kVehicles.sortColumn = index; }

void Vehicle::sort(const QString& numberFilter, const QString& ownerId) {
  Service::sort(kVehicles, numberFilter, ownerId);
}
