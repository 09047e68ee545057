#pragma once

#include "platform/data/TableSchema.h"

namespace common {

// The table `people` of the parts and user-image databases that both programs share: its
// fields, how an empty database is made, and the record sources the programs set.
const platform::TableSchema& PartsSchema();

} // namespace common
