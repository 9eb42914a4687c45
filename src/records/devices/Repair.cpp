#include "records/devices/Repair.h"

namespace {

// The data module's TOCARRA table and devices list .
const ServiceTable kDevices{DatasetKind::Tocarra, "TOCARRA", "NR", "CommonCode\\classDb\\ClassTocarra", "Repair::save"};

const QStringList& columns() {
  static const QStringList list = {QStringLiteral("NR"),        QStringLiteral("ID_KONTRAHENTA"),
                                   QStringLiteral("NAZWA"),     QStringLiteral("PRODUCENT"),
                                   QStringLiteral("MODEL"),     QStringLiteral("NUMER_SERYJNY"),
                                   QStringLiteral("ROK_PRODUKCJI")};
  return list;
}

int& sortColumn() {
  static int column = 0;
  return column;
}

// What a click on a column title orders the devices by: some columns by the length of
// their text alone.
QString orderOf(int index) {
  switch (index) {
    case 1: return QStringLiteral("CHAR_LENGTH(ID_KONTRAHENTA)");
    case 2: return QStringLiteral("CHAR_LENGTH(NAZWA)");
    case 3: return QStringLiteral("CHAR_LENGTH(PRODUCENT)");
    case 4: return QStringLiteral("CHAR_LENGTH(MODEL)");
    case 5: return QStringLiteral("NUMER_SERYJNY");
    case 6: return QStringLiteral("ROK_PRODUKCJI");
    default: return QStringLiteral("NR");
  }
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
  if (!Service::load(kDevices, number, columns(), v)) return false;
  *this = Repair(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
  return true;
}

bool Repair::save() { return Service::save(kDevices, columns(), values()); }

void Repair::setSortColumn(int index) { sortColumn() = index; }

void Repair::sort(const QString& numberFilter, const QString& ownerId) {
  Service::sort(kDevices, numberFilter, ownerId, orderOf(sortColumn()));
}
