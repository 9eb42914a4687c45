#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace platform {

struct ServiceUnit {
  QString name;      // the unit's name, "firebird3.0.service"
  bool running = false;
  bool loaded = true;  // false for a unit the manager cannot load (masked, not found, broken)
};

struct ServiceRequest {
  enum class Outcome { Done, AccessDenied, Failed };
  Outcome outcome = Outcome::Failed;
  int code = 0;  // the service manager's exit status when it failed
};

// The system's service manager (systemd through systemctl on Linux).
class IServiceManager {
 public:
  virtual ~IServiceManager() = default;
  // The system services of any state whose name contains the text (letter case as given);
  // nothing when the machine runs no service manager.
  virtual std::optional<QList<ServiceUnit>> listServices(const QString& namePart) = 0;
  // Asks for a start and returns without waiting for the service to come up.
  virtual ServiceRequest startService(const QString& name) = 0;
  // Makes the service start with the system from now on.
  virtual ServiceRequest enableService(const QString& name) = 0;
};

// systemd through its systemctl program. The manager counts as running when the marker
// folder systemd creates at boot exists. Requests never ask for a password interactively.
std::unique_ptr<IServiceManager> newSystemdServiceManager(const QString& systemctl = QString(),
                                                          const QString& bootedMarker = QStringLiteral("/run/systemd/system"));

}  // namespace platform
