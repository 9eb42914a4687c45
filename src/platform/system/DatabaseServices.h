#pragma once

#include "platform/system/ServiceManager.h"

#include <QList>
#include <QString>

#include <optional>

namespace platform {

// Whether a system unit is one of the database server's: a service unit whose name
// contains "firebird" in small letters, as Debian names them ("firebird3.0.service").
// Templates ("firebird@.service") are left out: they cannot run without an instance name.
bool isDatabaseServiceUnit(const QString& unitName);

// The database server's units in any state; nothing when the machine runs no service
// manager. The main program's service start and the two service tools count the same units.
std::optional<QList<ServiceUnit>> listDatabaseServices(IServiceManager& services);

// What became of starting a unit that was not running.
struct ServiceStart {
  ServiceRequest start;
  std::optional<ServiceRequest> enable;  // not asked when the unit could not be opened
};

// Requests the start of a unit (without waiting for it) and then makes it start with the
// system. The enable is left out when the unit could not be opened: the start was refused
// for lack of rights, or the manager cannot load the unit and the start failed. A start
// that fails for a loaded unit is still followed by the enable, which takes effect at the
// next boot whatever became of this start.
ServiceStart startAndEnable(IServiceManager& services, const ServiceUnit& unit);

}  // namespace platform
