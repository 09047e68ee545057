#pragma once

#include <QString>
#include <vector>

namespace platform {
class DataControl;
}

namespace partsmgr {

// What a deletion did: the categories (the shown one and the partner) where the part was not
// found, in that order, and why the database refused the change (empty when it did not; the file
// is then as it was and nothing is missing).
struct DeletionOutcome {
    std::vector<int> missing;
    QString failure;
};

// Deletes part `fileNo` of `category` from the parts database, and for eyebrows and eyes the
// partner with the same number, in one transaction; each side's first remaining row then holds
// `newCount`. Every row of the part is deleted and no row of another part. The database is
// written through WritePartsDatabase, so a deletion after a refused one writes a file made
// writable since.
DeletionOutcome DeletePart(platform::DataControl& database, int category, int fileNo, int newCount);

} // namespace partsmgr
