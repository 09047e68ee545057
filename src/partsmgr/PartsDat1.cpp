/*
 * Gives user images two rows and leaves other categories to RowsPerPart.
 */
#include "partsmgr/PartsDat1.h"

#include "common/PartsTable.h"

namespace partsmgr {

int RecsPerPartOf(int category) {
    return category == common::kUserImageCategory ? 2 : common::RowsPerPart(category);
}

} // namespace partsmgr
