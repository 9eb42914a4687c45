#include "core/firebirdstart/Firebirdstart.h"

#include "core/errors/Errors.h"
#include "platform/system/ServiceManager.h"

namespace {

// System units of the Firebird server carry the name in small letters ("firebird3.0").
const QString kServiceNamePart = QStringLiteral("firebird");

}  // namespace

void startDatabaseServices() {
  const std::unique_ptr<platform::IServiceManager> services = platform::newSystemdServiceManager();
  startDatabaseServices(*services);
}

void startDatabaseServices(platform::IServiceManager& services) {
  using Outcome = platform::ServiceRequest::Outcome;
  const std::optional<QList<platform::ServiceUnit>> units = services.listServices(kServiceNamePart);
  if (!units || units->isEmpty()) {
    raiseErrorLevel(0, 0);
    return;
  }
  for (const platform::ServiceUnit& unit : *units) {
    if (unit.running) continue;
    const platform::ServiceRequest start = services.startService(unit.name);
    if (start.outcome == Outcome::AccessDenied) {
      raiseErrorLevel(2, 0);
      return;
    }
    if (!unit.loaded) {
      // A unit the manager cannot load is the service that failed to open.
      if (start.outcome == Outcome::Failed) raiseErrorLevel(1, start.code);
      continue;
    }
    // A start that fails later is not reported here: the data module's second attempt
    // to connect fails and records that.
    services.enableService(unit.name);
  }
}
