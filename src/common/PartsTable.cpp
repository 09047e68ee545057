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
    case 6:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 17:
        return 3;
    default:
        return 2;
    }
}

int PairPartner(int category) {
    switch (category) {
    case 9:
        return 10;
    case 10:
        return 9;
    case 11:
        return 12;
    case 12:
        return 11;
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
