#pragma once

#include "documents/items/IDocumentItems.h"
#include "platform/util/ScopeExit.h"

// One batch of the item list around a piece of work, however the work ends: the grid is
// detached once for the whole of it, not once per recalculation and sum inside it.
inline auto itemsBatch(IDocumentItems& items) {
  items.beginUpdate();
  return platform::ScopeExit([&items] { items.endUpdate(); });
}
