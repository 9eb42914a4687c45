#pragma once

#include "database/catalogue/DatasetCatalogue.h"
#include "platform/firebird/Dataset.h"

namespace catalogue {

// The insert, modify, delete and refresh statements of an update object.
platform::UpdateSql buildUpdateSql(const UpdateEntry& entry);

}  // namespace catalogue
