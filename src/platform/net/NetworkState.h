#pragma once

#include <optional>

namespace platform {

// False only when the machine certainly has no way out: no network interface other than
// the loopback is up, running and addressed. Anything else counts as connected, so that
// the request itself decides (a check that says "offline" while a request would succeed
// would block the user for nothing).
bool hasNetworkConnection();

// Puts a fixed answer in place of the system's, for tests of the offline paths and of
// machines without a network; nothing gives the system's answer again.
void setNetworkConnectionOverride(std::optional<bool> connected);

}  // namespace platform
