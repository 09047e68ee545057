/*
 * Holds the per-category rules of the parts table and builds the look-up criteria as text from
 * plain numbers, so nothing in them needs quoting.
 */
#include "common/PartsTable.h"

namespace common {

int RowsPerPart(int category) {
    switch (category) {
    case kUserImageCategory:
        return 1;
    case kEarsCategory:
    case kRightBrowCategory:
    case kLeftBrowCategory:
    case kRightEyeCategory:
    case kLeftEyeCategory:
    case kMouthCategory:
    case kNoseCategory:
    case kOptionCategory:
        return 3;
    // Numbers that are no category also end up here and give 2, not 0.
    default:
        return 2;
    }
}

int PairPartner(int category) {
    switch (category) {
    case kRightBrowCategory:
        return kLeftBrowCategory;
    case kLeftBrowCategory:
        return kRightBrowCategory;
    case kRightEyeCategory:
        return kLeftEyeCategory;
    case kLeftEyeCategory:
        return kRightEyeCategory;
    default:
        return 0;
    }
}

QString CategoryCriteria(int category) {
    return QStringLiteral("PictureID = %1").arg(category);
}

// Category 9 and file number 4 give "PictureID = 9 and FileNo = 4".
QString PartCriteria(int category, int fileNo) {
    return QStringLiteral("PictureID = %1 and FileNo = %2").arg(category).arg(fileNo);
}

} // namespace common
