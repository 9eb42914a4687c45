/*
 * Gives the shared operations of Service the table, columns and orders of devices. A device
 * travels as a list of seven strings: values() writes it for save(), and load() rebuilds the
 * object from a list in the same order. The chosen sort column is kept for the whole run, not per
 * object.
 */
#include "records/devices/Repair.h"

namespace {

// The data module's TOCARRA table and devices list; some columns order by the length of
// their text alone.
int devicesSortColumn = 0;
// The orders go by title position; the eighth entry repeats NR to fill the array.
const ServiceTable kDevices{DatasetKind::Tocarra, "TOCARRA", "NR", "CommonCode\\classDb\\ClassTocarra", "Repair::save",
                            {"NR", "CHAR_LENGTH(ID_KONTRAHENTA)", "CHAR_LENGTH(NAZWA)", "CHAR_LENGTH(PRODUCENT)",
                             "CHAR_LENGTH(MODEL)", "NUMER_SERYJNY", "ROK_PRODUKCJI", "NR"},
                            &devicesSortColumn};

// This order must match values() and the constructor's arguments, since strings and columns are
// paired by position alone.
const QStringList& columns() {
  static const QStringList list = {QStringLiteral("NR"),        QStringLiteral("ID_KONTRAHENTA"),
                                   QStringLiteral("NAZWA"),     QStringLiteral("PRODUCENT"),
                                   QStringLiteral("MODEL"),     QStringLiteral("NUMER_SERYJNY"),
                                   QStringLiteral("ROK_PRODUKCJI")};
  return list;
}

}  // namespace

Repair::Repair(const QString& number, const QString& owner, const QString& name, const QString& producer,
               const QString& model, const QString& serialNumber, const QString& productionYear)
    : Service(number, owner),
      name_(name),
      producer_(producer),
      model_(model),
      serialNumber_(serialNumber),
      productionYear_(productionYear) {}

QStringList Repair::values() const {
  return {number_, owner_, name_, producer_, model_, serialNumber_, productionYear_};
}

bool Repair::exists(const QString& number) { return Service::exists(kDevices, number); }

bool Repair::locate(const QString& number) { return Service::locate(kDevices, number); }

bool Repair::load(const QString& number) {
  QStringList v;
  // The object is replaced only after a successful read, so a missing device leaves it unchanged.
  if (!Service::load(kDevices, number, columns(), v)) return false;
  *this = Repair(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
  return true;
}

bool Repair::save() { return Service::save(kDevices, columns(), values()); }

// Only the position is remembered here; the list takes the new order at the next sort().
void Repair::setSortColumn(int index) { *kDevices.sortColumn = index; }

void Repair::sort(const QString& numberFilter, const QString& ownerId) {
  Service::sort(kDevices, numberFilter, ownerId);
}
