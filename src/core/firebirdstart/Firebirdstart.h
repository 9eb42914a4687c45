#pragma once

namespace platform {
class IServiceManager;
}

// Starts the database server's system services that are not running and makes them start
// with the system from now on; called by the data module when the first attempt to open
// the database failed. Why that cannot help is recorded in the start-up error state:
// level 0 no Firebird service (or no service manager), level 1 with the manager's exit
// status when a service cannot be loaded, level 2 when the rights are missing (the
// remaining services are then not tried). Returns once the starts are requested.
void startDatabaseServices();
void startDatabaseServices(platform::IServiceManager& services);
