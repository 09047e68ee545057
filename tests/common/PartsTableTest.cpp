/*
 * Pins the lookups by category number: rows per part, keys in both directions, partners, and the
 * criteria text for finding rows. The loops run from 1 to kCategoryCount, so a new category is
 * tested too.
 */
#include "common/PartsTable.h"

#include <gtest/gtest.h>

TEST(PartsTable, RowsPerPartFollowTheCategory) {
    for (int category = 1; category <= common::kCategoryCount; ++category) {
        const bool threeRows = category == 6 || (category >= 9 && category <= 14) || category == 17;
        EXPECT_EQ(common::RowsPerPart(category), category == 2 ? 1 : threeRows ? 3 : 2) << category;
    }
}

TEST(PartsTable, KeysAndPartnersGoBothWays) {
    EXPECT_EQ(common::CategoryKey(1), "haikei");
    EXPECT_EQ(common::CategoryKey(22), "fukidashi");
    EXPECT_EQ(common::CategoryKey(10), "");
    EXPECT_EQ(common::CategoryKey(23), "");
    for (int category = 1; category <= common::kCategoryCount; ++category) {
        const QString key = common::CategoryKey(category);
        EXPECT_EQ(common::CategoryOfKey(key), key.isEmpty() ? 0 : category);
        const int partner = common::PairPartner(category);
        // Partners must be mutual: 9 gives 10, so 10 has to give 9. A partner of 0 means there is
        // none and is not looked up again.
        EXPECT_EQ(partner == 0 ? 0 : common::PairPartner(partner), partner == 0 ? 0 : category);
    }
    EXPECT_EQ(common::CategoryOfKey("Haikei"), 0); // letter case counts
    EXPECT_EQ(common::PairPartner(9), 10);
    EXPECT_EQ(common::PairPartner(11), 12);
}

TEST(PartsTable, CriteriaArePlainDecimalText) {
    EXPECT_EQ(common::CategoryCriteria(7), "PictureID = 7");
    EXPECT_EQ(common::PartCriteria(1, 1601), "PictureID = 1 and FileNo = 1601");
}
