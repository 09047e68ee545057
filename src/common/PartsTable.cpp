#include "common/PartsTable.h"

#include <array>

namespace common {

namespace {

// Index = category; 10 and 12 have no button of their own.
constexpr std::array<const char*, kCategoryCount + 1> kKeys{
    "",      "haikei", "user",   "kamigata", "karada", "anibottom", "mimi",      "rinkaku",
    "shiwa", "mayuge", "",       "me",       "",       "kuchi",     "hana",      "hokuro",
    "hige",  "option", "megane", "maegami",  "boushi", "anitop",    "fukidashi",
};

} // namespace

QString CategoryKey(int category) {
    if (category < 1 || category > kCategoryCount) {
        return {};
    }
    return QString::fromLatin1(kKeys[category]);
}

int CategoryOfKey(const QString& key) {
    if (key.isEmpty()) {
        return 0;
    }
    for (int category = 1; category <= kCategoryCount; ++category) {
        if (key == QLatin1String(kKeys[category])) {
            return category;
        }
    }
    return 0;
}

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

QString PartCriteria(int category, int fileNo) {
    return QStringLiteral("PictureID = %1 and FileNo = %2").arg(category).arg(fileNo);
}

} // namespace common
