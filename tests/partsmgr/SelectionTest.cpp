/*
 * Checks the selection of picked parts without any window: which parts its four cells show, how
 * the scroll range follows adding and removing, and when a part is refused. Two helpers fill a
 * selection with parts 10, 20, 30 and so on and read the cells back, with 0 for a cell that has no
 * part.
 */
#include "partsmgr/PartsSelection.h"

#include <gtest/gtest.h>

using partsmgr::PartsSelection;

namespace {

PartsSelection With(int parts) {
    PartsSelection s;
    for (int i = 1; i <= parts; ++i) {
        s.Add(3, i * 10);
    }
    return s;
}

std::vector<int> Cells(const PartsSelection& s) {
    std::vector<int> v;
    for (int c = 0; c < PartsSelection::kCells; ++c) {
        v.push_back(s.FileNoInCell(c));
    }
    return v;
}

TEST(Selection, AddingShowsTheLastFourAndAPartIsPickedOnce) {
    PartsSelection s = With(4);
    EXPECT_FALSE(s.ScrollVisible());
    EXPECT_FALSE(s.Add(3, 20));
    EXPECT_EQ(s.Count(), 4);
    // Five parts in four cells give 5 - 4 + 1 = 2 scroll positions, and adding moves to the last
    // one.
    EXPECT_TRUE(s.Add(3, 50));
    EXPECT_TRUE(s.ScrollVisible());
    EXPECT_EQ(s.ScrollMaximum(), 2);
    EXPECT_EQ(s.ScrollValue(), 2);
    EXPECT_EQ(Cells(s), (std::vector<int>{20, 30, 40, 50}));
    EXPECT_EQ(s.ToolTip(0), QStringLiteral("2/5"));
    s.ScrollTo(1);
    EXPECT_EQ(Cells(s), (std::vector<int>{10, 20, 30, 40}));
}

TEST(Selection, RemovingKeepsThePlaceOrShowsTheLastFour) {
    PartsSelection s = With(9);
    // Position 6 of nine parts shows 60 to 90. Without part 70 only 5 positions remain, so the
    // view moves back by one.
    s.ScrollTo(6);
    s.RemoveInCell(1); // part 7
    EXPECT_EQ(Cells(s), (std::vector<int>{50, 60, 80, 90}));
    EXPECT_EQ(s.ScrollMaximum(), 5);
    EXPECT_EQ(s.ScrollValue(), 5);

    s = With(9);
    s.ScrollTo(1);
    s.RemoveInCell(1); // part 2
    EXPECT_EQ(Cells(s), (std::vector<int>{10, 30, 40, 50}));
    EXPECT_EQ(s.ScrollMaximum(), 5);
    EXPECT_EQ(s.ScrollValue(), 1);

    s = With(5);
    s.RemoveInCell(2);
    EXPECT_FALSE(s.ScrollVisible());
    EXPECT_EQ(s.First(), 0);

    s = With(1);
    s.RemoveInCell(0);
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(s.Last(), 0);
    EXPECT_TRUE(s.Add(3, 10)) << "after emptying, every part can be picked again";
}

TEST(Selection, CellsAfterTheLastPartAndAFullSelection) {
    PartsSelection s = With(2);
    EXPECT_EQ(Cells(s), (std::vector<int>{10, 20, 0, 0}));
    EXPECT_EQ(s.ToolTip(2), QString());
    s = With(PartsSelection::kMaxParts);
    // 9999 is no multiple of 10, so it cannot be refused as a duplicate, only because the
    // selection is full.
    EXPECT_FALSE(s.Add(3, 9999));
    EXPECT_EQ(s.Count(), PartsSelection::kMaxParts);
}

} // namespace
