#pragma once

namespace platform {

// False only when the machine certainly has no way out: no network interface other than
// the loopback is up, running and addressed. Anything else counts as connected, so that
// the request itself decides (a check that says "offline" while a request would succeed
// would block the user for nothing).
bool hasNetworkConnection();

}  // namespace platform
