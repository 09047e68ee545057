#pragma once

#include "platform/data/Recordset.h"

#include <optional>
#include <vector>

namespace partsmgr {

// Reading the table `people` part by part, shared by the list, the strip, registering and deleting.

// Whether the current row is a row of part `fileNo` of `category`; false with no current row.
bool OnPartRow(const platform::Recordset& records, int category, int fileNo);

// The part numbers of `category` in the record order, walking from the category's first row
// `rowsPerPart` rows at a time, at most `limit` parts; stops where the category ends.
std::vector<int> PartNumbersOf(platform::Recordset& records, int category, int rowsPerPart, int limit);

// The part count on the category's first row: nothing when the category has no row; throws
// DataError (BadValue) when that row holds no count.
std::optional<int> CategoryCount(platform::Recordset& records, int category);

// The category of an additional parts file: that of the first of its first six rows whose
// category is not 0; 0 when there is none.
int FindFileCategory(platform::Recordset& records);

} // namespace partsmgr
