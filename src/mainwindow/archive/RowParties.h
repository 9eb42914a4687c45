#pragma once

#include "core/memory/SmartClass.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

#include <optional>

namespace platform {
class Dataset;
}

// The seller (ID_SPRZEDAWCY) and the purchaser (ID_KONTRAHENTA) a list's current document
// names, loaded as records.
struct RowParties {
  SmartRef<Vendor> seller;
  SmartRef<Purchaser> purchaser;
};

// Both records of the current row; nothing when either cannot be loaded (its own message
// was shown, and the purchaser is not tried after a seller that failed).
std::optional<RowParties> loadRowParties(const platform::Dataset& rows);
