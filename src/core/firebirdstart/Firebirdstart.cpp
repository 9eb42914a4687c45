#include "core/firebirdstart/Firebirdstart.h"

#include "core/errors/Errors.h"
#include "platform/system/DatabaseServices.h"
#include "platform/system/ServiceManager.h"

void startDatabaseServices() {
  const std::unique_ptr<platform::IServiceManager> services = platform::newSystemdServiceManager();
  startDatabaseServices(*services);
}

void startDatabaseServices(platform::IServiceManager& services) {
  using Outcome = platform::ServiceRequest::Outcome;
  const std::optional<QList<platform::ServiceUnit>> units = platform::listDatabaseServices(services);
  if (!units || units->isEmpty()) {
    raiseErrorLevel(0, 0);
    return;
  }
  for (const platform::ServiceUnit& unit : *units) {
    if (unit.running) continue;
    // A start that fails for a unit the manager can load is not reported here: the data
    // module's second attempt to connect fails and records that.
    const platform::ServiceStart started = platform::startAndEnable(services, unit);
    if (started.start.outcome == Outcome::AccessDenied) {
      raiseErrorLevel(2, 0);
      return;
    }
    // A unit the manager cannot load is the service that failed to open.
    if (!started.enable) raiseErrorLevel(1, started.start.code);
  }
}
