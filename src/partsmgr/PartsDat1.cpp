#include "partsmgr/PartsDat1.h"

#include "common/PartsTable.h"

namespace partsmgr {

PartsDat1& Shared() {
    static PartsDat1 state;
    return state;
}

int RecsPerPartOf(int category) {
    return category == common::kUserImageCategory ? 2 : common::RowsPerPart(category);
}

} // namespace partsmgr
