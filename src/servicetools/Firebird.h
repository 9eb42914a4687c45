#pragma once

#include <QStringList>

namespace platform {
class IServiceManager;
}

// What a service tool does with the database server's units.
inline constexpr int kStartServices = 0;  // kindrel
inline constexpr int kStopServices = 1;   // dousel

// Exit codes of the tools: systemctl's own code for missing rights, and a plain failure.
inline constexpr int kExitAccessDenied = 4;
inline constexpr int kExitFailed = 1;

// How one run ended: 0 when every request was accepted or there was nothing to do,
// kExitAccessDenied when any request was refused for lack of rights, otherwise
// kExitFailed when any request failed; and one line per unit that failed.
struct ServiceControlResult {
  int exitCode = 0;
  QStringList failures;  // "firebird3.0.service: access denied"
};

// Start mode starts every database server unit that is not running, without waiting for
// it, and then makes it start with the system; a running unit is left alone. Stop mode
// stops every running unit without waiting; stopped ones are left alone. Each unit is
// handled on its own, so a refusal for one does not keep the others from being tried.
// Any other mode lists the units and changes nothing. Without a service manager there is
// nothing to do.
ServiceControlResult controlDatabaseServices(int mode, platform::IServiceManager& services);

// The tools' whole run against the machine's systemd: writes each failure to standard
// error after the tool's name ("kindrel: firebird3.0.service: access denied") and gives
// the exit code. Writes nothing else, anywhere.
int controlDatabaseServices(int mode);
