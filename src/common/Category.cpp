/*
 * Looks up a category's names in one table by its number; a number outside 1..22 lands on entry 0,
 * whose strings are empty.
 */
#include "common/Category.h"

namespace common {

const CategoryNames& NamesOf(int category) {
    return kCategoryNames[category >= 1 && category <= kCategoryCount ? category : 0];
}

QString CategoryKey(int category) {
    return QString::fromLatin1(NamesOf(category).key);
}

int CategoryOfKey(const QString& key) {
    // Entries 10 and 12 have empty keys too, so without this an empty key would come back as 10.
    if (key.isEmpty()) {
        return 0;
    }
    for (int category = 1; category <= kCategoryCount; ++category) {
        if (key == QLatin1String(kCategoryNames[category].key)) {
            return category;
        }
    }
    return 0;
}

QString CategoryCaption(int category) {
    return QString::fromUtf8(NamesOf(category).caption);
}

QString CategoryPartsName(int category) {
    return QString::fromUtf8(NamesOf(category).partsName);
}

} // namespace common
