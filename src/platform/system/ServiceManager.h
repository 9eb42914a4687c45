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
  int code = 0;    // the service manager's exit status when it failed, -1 when it gave no answer
  QString reason;  // why it failed, in the service manager's words when it said why

  bool done() const { return outcome == Outcome::Done; }
};

// The system's service manager (systemd through systemctl on Linux).
class IServiceManager {
 public:
  virtual ~IServiceManager() = default;
  // The system services of any state, loaded or only installed as unit files; nothing
  // when the machine runs no service manager.
  virtual std::optional<QList<ServiceUnit>> listServices() = 0;
  // Asks for a start and returns without waiting for the service to come up.
  virtual ServiceRequest startService(const QString& name) = 0;
  // Asks for a stop and returns without waiting for the service to go down.
  virtual ServiceRequest stopService(const QString& name) = 0;
  // Makes the service start with the system from now on.
  virtual ServiceRequest enableService(const QString& name) = 0;
};

// The environment variable that names another folder as systemd's boot marker. Only tests
// set it, to stand in for a machine booted with systemd.
inline constexpr char kSystemdMarkerVariable[] = "TOCARRA_TEST_SYSTEMD_MARKER";

// systemd through its systemctl program (found on PATH when not given). The manager counts
// as running when the marker folder systemd creates at boot exists: "/run/systemd/system",
// or the folder named by kSystemdMarkerVariable. Requests never ask for a password
// interactively, and every call of systemctl is bounded in time.
std::unique_ptr<IServiceManager> newSystemdServiceManager(const QString& systemctl = QString(),
                                                          const QString& bootedMarker = QString());

}  // namespace platform
