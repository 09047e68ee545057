#pragma once

#include <vector>

namespace platform {
class DataControl;
}

namespace partsmgr {

// Deletes part `fileNo` of `category` from the parts database, and for eyebrows and eyes the
// partner with the same number, in one transaction; each side's first remaining row then holds
// `newCount`. Every row of the part is deleted and no row of another part. Returns the categories
// (the shown one and the partner) where the part was not found, in that order; throws DataError
// when the database refuses the change, which then leaves the file as it was.
std::vector<int> DeletePart(platform::DataControl& database, int category, int fileNo, int newCount);

} // namespace partsmgr
