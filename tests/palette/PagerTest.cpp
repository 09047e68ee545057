/*
 * Checks how a category's parts are paged through five thumbnail slots, how scroll bar values
 * become a first part, and how sub-category jumps find their part. OpenCategory comes before
 * paging and supplies the picture count, from which ScrollMaximum derives the range of the bar. A
 * ScrollPosition then names the first part, and ShowFrom fills the slots from there. The jumps
 * search the recordset that the fixture's Rows() returns, so several tests also check where its
 * cursor stands and whether a search ran.
 */
#include "PaletteFixture.h"
#include "common/Category.h"
#include "palette/PagerScroll.h"
#include "palette/SubCategoryJumps.h"
#include "palette/ThumbnailPager.h"
#include "platform/data/Recordset.h"

#include <vector>

using palette::PageStep;
using palette::ThumbnailPager;

namespace {

class PagerTest : public PaletteFixture {
protected:
    // Writes a blank slot as 0, so that one comparison covers both the file numbers and the places
    // left empty.
    std::vector<int> FileNos(const ThumbnailPager& pager) {
        std::vector<int> shown;
        for (const palette::ThumbSlot& slot : pager.Slots()) {
            shown.push_back(slot.Blank() ? 0 : slot.FileNo);
        }
        return shown;
    }
};

TEST_F(PagerTest, StepsForwardAndBackReadingOnePartEach) {
    Open(StandardCategories());
    // Category 7 with two table rows for each part; the last argument asks for the middle row,
    // which matters for parts of three rows.
    ThumbnailPager pager(data, tracking, 7, 2, false);
    ASSERT_TRUE(pager.OpenCategory());
    EXPECT_EQ(pager.PictureCount(), 7);
    // The last full page of five starts four parts before the end: 7 - 4 = 3.
    EXPECT_EQ(palette::ScrollMaximum(pager.PictureCount()), 3);

    // The first display has no earlier page to shift, so it reads all five slots. Moving the first
    // part by one afterwards reports Forward or Back, and the slots must still match what a whole
    // read would give.
    EXPECT_EQ(pager.ShowFrom(1), PageStep::Whole);
    EXPECT_EQ(FileNos(pager), (std::vector<int>{1601, 1602, 1603, 1604, 1605}));
    EXPECT_EQ(pager.ShowFrom(2), PageStep::Forward);
    EXPECT_EQ(pager.ShowFrom(3), PageStep::Forward);
    EXPECT_EQ(FileNos(pager), (std::vector<int>{1603, 1604, 1605, 1606, 1607}));
    EXPECT_EQ(pager.ShowFrom(2), PageStep::Back);
    EXPECT_EQ(FileNos(pager), (std::vector<int>{1602, 1603, 1604, 1605, 1606}));
    EXPECT_EQ(pager.ShowFrom(1), PageStep::Back);
    EXPECT_EQ(FileNos(pager), (std::vector<int>{1601, 1602, 1603, 1604, 1605}));
    // The slot takes the part's first row: its box and pictures.
    const palette::ThumbSlot& slot = pager.Slots()[1];
    // Slot 1 was refilled by the last step back, so this also shows that a shifted page carries
    // the right box and picture, not just the right number.
    EXPECT_EQ(slot.X, RowX(1602));
    EXPECT_EQ(slot.Y, RowY(common::kContourCategory, 0));
    EXPECT_EQ(slot.Main.pixels().pixel(0, 0), RowColour(7, 1602, 0));
}

TEST_F(PagerTest, PageStopsAtTheEndOfTheCategoryAndOfTheTable) {
    // A count larger than the rows: the slots after the category's last row stay blank.
    Open({{7, {1601, 1602, 1603}, 5}, {13, {1601}, kPartCount}, {22, {1601, 1602}, 4}});
    // Category 7 has the rows of category 13 after it, while 22 is the last one in the table. The
    // page must stop in both cases although the counts, 5 and 4, promise more parts than the 3 and
    // 2 that exist.
    for (const auto& [c, recs, expected] : {std::tuple{7, 2, std::vector<int>{1601, 1602, 1603, 0, 0}},
                                            std::tuple{22, 2, std::vector<int>{1601, 1602, 0, 0, 0}}}) {
        ThumbnailPager pager(data, tracking, c, recs, false);
        ASSERT_TRUE(pager.OpenCategory());
        pager.ShowFrom(1);
        EXPECT_EQ(FileNos(pager), expected) << c;
        EXPECT_EQ(pager.PartAtCursor(), c == common::kContourCategory ? 3 : 2)
            << "the cursor stays on the last part read";
    }
}

TEST_F(PagerTest, ThreeRowPartsShowTheirMiddleRowWhenAskedTo) {
    Open(StandardCategories());
    ThumbnailPager middle(data, tracking, 13, 3, true);
    ASSERT_TRUE(middle.OpenCategory());
    middle.ShowFrom(1);
    EXPECT_EQ(middle.Slots()[1].FileNo, 1602);
    // Row 1 is the middle of a part's rows 0 to 2. The second pager below reads the same part
    // without the flag and gets row 0.
    EXPECT_EQ(middle.Slots()[1].Y, RowY(common::kMouthCategory, 1));
    EXPECT_TRUE(middle.Slots()[2].Blank());
    ThumbnailPager first(data, tracking, 13, 3, false);
    ASSERT_TRUE(first.OpenCategory());
    first.ShowFrom(1);
    EXPECT_EQ(first.Slots()[1].Y, RowY(common::kMouthCategory, 0));
}

TEST_F(PagerTest, CategoryWithoutRowsOrWithoutCount) {
    Open({{7, {1601, 1602, 1603}, kNoCount}, {13, {1601}, kPartCount}});
    ThumbnailPager missing(data, tracking, 8, 2, false);
    EXPECT_FALSE(missing.OpenCategory());
    EXPECT_EQ(missing.PictureCount(), 0);
    // Paging after a failed OpenCategory is allowed and leaves the slots blank.
    missing.ShowFrom(1);
    EXPECT_TRUE(missing.Slots()[0].Blank());
    // An empty count is counted from the category's rows.
    ThumbnailPager uncounted(data, tracking, 7, 2, false);
    ASSERT_TRUE(uncounted.OpenCategory());
    EXPECT_EQ(uncounted.PictureCount(), 3);
}

// One change of the bar: the position before it, the value the bar reports, and the position
// expected from ScrollTo.
struct ScrollCase {
    palette::ScrollPosition from;
    int newValue;
    palette::ScrollPosition to;
};

// The first part is value plus trailingBlanks. From {4, 3}, part 7, a step back to 3 gives {4, 2},
// part 6: the blank is used up first and the bar remains at 4. Once the blanks are gone, a step
// back moves the bar itself.
TEST(PagerScrollTest, ValueChangesGiveTheFirstPart) {
    const ScrollCase cases[] = {
        {{1, 0}, 2, {2, 0}},                      // one part forward
        {{3, 0}, 2, {2, 0}},                      // one part back
        {{4, 3}, 3, {4, 2}},                      // back over a blank: the bar stays
        {{4, 1}, 3, {4, 0}}, {{2, 0}, 7, {7, 0}}, // a jump of the bar
        {{4, 2}, 1, {1, 0}},                      // a jump ends the blanks
    };
    for (const ScrollCase& c : cases) {
        const palette::ScrollPosition to = palette::ScrollTo(c.from, c.newValue);
        EXPECT_EQ(to.value, c.to.value) << c.from.value << "->" << c.newValue;
        EXPECT_EQ(to.trailingBlanks, c.to.trailingBlanks) << c.from.value << "->" << c.newValue;
    }
}

TEST(PagerScrollTest, RangeJumpsAndTooltips) {
    // The maximum is the count less four but at least 1, so an empty category and one of five
    // parts both give a bar that cannot move.
    EXPECT_EQ(palette::ScrollMaximum(0), 1);
    EXPECT_EQ(palette::ScrollMaximum(5), 1);
    EXPECT_EQ(palette::ScrollMaximum(23), 19);
    // A jump among the last four parts ends the page in blanks, first part still the target.
    for (const auto& [target, maximum, value, blanks] :
         {std::tuple{3, 4, 3, 0}, std::tuple{7, 4, 4, 3}, std::tuple{2, 1, 1, 1}}) {
        // Target 7 with maximum 4 becomes value 4 and 3 blanks, 4 + 3 = 7. Target 3 lies within
        // the range and needs no blanks.
        const palette::ScrollPosition jump = palette::JumpTo(target, maximum);
        EXPECT_EQ(jump.value, value) << target;
        EXPECT_EQ(jump.trailingBlanks, blanks) << target;
        EXPECT_EQ(jump.FirstPart(), target);
    }
    // The part number is value plus blanks plus slot: 3 + 0 + 4 = 7 of 23. For {4, 3} slot 2 would
    // be part 9 of 8, so its text is empty.
    EXPECT_EQ(palette::SlotTooltip({3, 0}, 4, 23), QStringLiteral("7/23"));
    EXPECT_EQ(palette::SlotTooltip({4, 3}, 1, 8), QStringLiteral("8/8"));
    EXPECT_EQ(palette::SlotTooltip({4, 3}, 2, 8), QString());
    EXPECT_EQ(palette::SlotTooltip({1, 0}, 0, 0), QString());
}

TEST_F(PagerTest, SubCategoryJumpsFindFilledRangesAndRememberThem) {
    Open(StandardCategories());
    ThumbnailPager pager(data, tracking, 1, 2, false);
    ASSERT_TRUE(pager.OpenCategory());
    pager.ShowFrom(1);
    palette::SubCategoryJumps jumps(1);
    // Find returns the number of the part within the category, counted from 1, not its file
    // number.
    EXPECT_EQ(jumps.Find(Rows(), pager, 0), 1);  // 宇宙: parts 1601..
    EXPECT_EQ(jumps.Find(Rows(), pager, 3), 3);  // 季節 starts at 1801, the third part
    EXPECT_EQ(jumps.Find(Rows(), pager, 11), 8); // その他: the last part

    // An empty range finds nothing and leaves the cursor where it stood.
    const int before = Rows().AbsolutePosition();
    EXPECT_EQ(jumps.Find(Rows(), pager, 1), std::nullopt); // ガレキ
    EXPECT_EQ(Rows().AbsolutePosition(), before);

    // A second choice goes to the remembered row without a search.
    Rows().MoveLast();
    // MoveLast has taken the cursor away from the target, so the 3 cannot come from where the
    // cursor happened to stand. NoMatch is still set by the miss above; a successful search would
    // have cleared it.
    EXPECT_EQ(jumps.Find(Rows(), pager, 3), 3);
    EXPECT_TRUE(Rows().NoMatch()) << "no search ran since the miss";

    // Part 8 is the last one, beyond the highest bar value, so the blanks make up the difference
    // and only the first slot is filled.
    const palette::ScrollPosition jump = palette::JumpTo(8, palette::ScrollMaximum(pager.PictureCount()));
    pager.ShowFrom(jump.FirstPart());
    EXPECT_EQ(pager.Slots()[0].FileNo, 7001);
    EXPECT_TRUE(pager.Slots()[1].Blank());
}

TEST_F(PagerTest, BodyJumpsUseTheirOwnRanges) {
    Open(StandardCategories());
    ThumbnailPager pager(data, tracking, 4, 2, false);
    ASSERT_TRUE(pager.OpenCategory());
    palette::SubCategoryJumps jumps(4);
    // Find works here without an earlier ShowFrom; an opened category is enough.
    EXPECT_EQ(jumps.Find(Rows(), pager, 0), 1); // 上半身 1000..1800
    EXPECT_EQ(jumps.Find(Rows(), pager, 2), std::nullopt);
    // Category 7 yields no part for index 0, though the same rows and pager gave part 1 with the
    // ranges of category 4. The category given to SubCategoryJumps decides, not the pager's.
    EXPECT_EQ(palette::SubCategoryJumps(7).Find(Rows(), pager, 0), std::nullopt);
}

} // namespace
