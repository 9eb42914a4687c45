/*
 * Sorts a failure by its stored first status code alone, so the layer's own errors, with code 0,
 * match none.
 */
#include "platform/firebird/FbError.h"

#include <ibase.h>

namespace platform {

bool DatabaseError::isLoginRefused() const { return code_ == isc_login; }

bool DatabaseError::isServerUnreachable() const {
  return code_ == isc_network_error || code_ == isc_net_connect_err || code_ == isc_unavailable;
}

bool DatabaseError::isConflict() const { return code_ == isc_deadlock || code_ == isc_update_conflict; }

}  // namespace platform
