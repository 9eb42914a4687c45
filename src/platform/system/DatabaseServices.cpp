/*
 * Picks the Firebird services out of the system's units and starts them, also enabling them where
 * that makes sense.
 */
#include "platform/system/DatabaseServices.h"

namespace platform {

bool isDatabaseServiceUnit(const QString& unitName) {
  return unitName.contains(QLatin1String("firebird")) && unitName.endsWith(QLatin1String(".service")) &&
         !unitName.contains(QLatin1String("@."));
}

std::optional<QList<ServiceUnit>> listDatabaseServices(IServiceManager& services) {
  std::optional<QList<ServiceUnit>> units = services.listServices();
  // A failed listing stays nullopt, distinct from an empty list.
  if (units) units->removeIf([](const ServiceUnit& unit) { return !isDatabaseServiceUnit(unit.name); });
  return units;
}

ServiceStart startAndEnable(IServiceManager& services, const ServiceUnit& unit) {
  ServiceStart result{services.startService(unit.name), std::nullopt};
  // A loaded unit is enabled even if its start failed, unless access was denied; an unloaded one
  // only after a successful start. Otherwise enable stays empty.
  const bool opened = result.start.outcome != ServiceRequest::Outcome::AccessDenied &&
                      (unit.loaded || result.start.done());
  if (opened) result.enable = services.enableService(unit.name);
  return result;
}

}  // namespace platform
