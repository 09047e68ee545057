/*
 * Exercises the paged grid of part pictures over a real database: what its cells show, how
 * scrolling moves through the parts and where each cell puts the recordset. Make builds the table
 * and loads the first page; the tests then scroll and compare the numbers shown with an expected
 * range. A scroll step moves by six parts and a page holds eighteen, so value v starts at part (v
 * - 1) * 6 + 1. The grid and the checks share one recordset, whose position the checks move
 * between scrolls.
 */
#include "PartsFixture.h"

#include "common/PartsTable.h"
#include "partsmgr/PartsGrid.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace partsmgrtest;
using partsmgr::PartsGrid;

namespace {

// A database with `n` parts of category 3 numbered 1..n, then (unless last) one part of category 4.
class Grid : public ::testing::Test {
protected:
    void Make(int n, bool lastCategory = false, int category = 3) {
        // A part of another category lies ahead, so the grid must find where its own category
        // begins.
        std::vector<Part> parts{{1, 1}};
        for (int i = 1; i <= n; ++i) {
            parts.push_back({category, i});
        }
        if (!lastCategory) {
            // Rows after the category make the grid stop at a change of category and not at the
            // end of the table.
            parts.push_back({category + 1, 1});
        }
        Build(dir.filePath(QStringLiteral("Zuruda.mdb")), Rows(parts));
        control = Open(dir.filePath(QStringLiteral("Zuruda.mdb")), common::kAllRowsSource);
        blank = PartPicture(0, 0, true);
        // The rows per part must agree with what Rows writes: three for category 6, two for
        // category 3.
        grid = std::make_unique<PartsGrid>(control->Recordset(), category, category == 6 ? 3 : 2, blank);
        grid->FirstPage();
    }
    // The part numbers shown, 0 for a blank cell.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (int i = 0; i < PartsGrid::kCells; ++i) {
            shown.push_back(grid->cell(i).hasPart ? grid->cell(i).fileNo : 0);
        }
        return shown;
    }
    // Numbers from..to followed by `blanks` zeros, in the form Shown returns. With to below from,
    // as in Range(1, 0, 18), there are just the blanks.
    static std::vector<int> Range(int from, int to, int blanks = 0) {
        std::vector<int> v;
        for (int i = from; i <= to; ++i) {
            v.push_back(i);
        }
        v.insert(v.end(), blanks, 0);
        return v;
    }
    // Every filled cell reaches its own part's first and last rows.
    void ExpectCellsReachTheirParts() {
        platform::Recordset& rs = control->Recordset();
        for (int i = 0; i < PartsGrid::kCells; ++i) {
            if (!grid->cell(i).hasPart) {
                // A blank cell has no row to go to and must say so.
                EXPECT_FALSE(grid->MoveToPartFirstRow(i));
                continue;
            }
            ASSERT_TRUE(grid->MoveToPartFirstRow(i));
            EXPECT_EQ(rs.Field(u"FileNo").ToInt16(), grid->cell(i).fileNo) << i;
            EXPECT_EQ(rs.Field(u"X").ToInt16(), 0) << i;
            ASSERT_TRUE(grid->MoveToPartLastRow(i));
            EXPECT_EQ(rs.Field(u"FileNo").ToInt16(), grid->cell(i).fileNo) << i;
            // Holds for parts of two rows, numbered 0 and 1 in X; the last row of a three-row part
            // has X 2.
            EXPECT_EQ(rs.Field(u"X").ToInt16(), 1) << i << ": the full-size row";
        }
    }
    // Members are destroyed in reverse order: the grid goes before the control whose recordset it
    // was given, and the control before the folder with its database.
    QTemporaryDir dir;
    std::unique_ptr<platform::DataControl> control;
    platform::Picture blank;
    std::unique_ptr<PartsGrid> grid;
};

TEST_F(Grid, EighteenPartsFitOnePage) {
    Make(18);
    EXPECT_FALSE(grid->ScrollVisible());
    EXPECT_EQ(grid->ScrollMaximum(), 1);
    EXPECT_EQ(Shown(), Range(1, 18));
    EXPECT_EQ(grid->ToolTip(0), QStringLiteral("1/18"));
    EXPECT_EQ(grid->ToolTip(17), QStringLiteral("18/18"));
}

TEST_F(Grid, NineteenPartsStepDownAndBackUp) {
    Make(19);
    EXPECT_TRUE(grid->ScrollVisible());
    EXPECT_EQ(grid->ScrollMaximum(), 2);
    grid->ScrollTo(2);
    // Starts at (2 - 1) * 6 + 1 = 7; parts 7 to 19 fill thirteen cells and five stay blank.
    EXPECT_EQ(Shown(), Range(7, 19, 5));
    // Tooltips count from the start of the category, not of the page: cell 12 shows part 7 + 12 =
    // 19.
    EXPECT_EQ(grid->ToolTip(12), QStringLiteral("19/19"));
    EXPECT_EQ(grid->ToolTip(13), QString());
    EXPECT_FALSE(grid->CellActs(13));
    EXPECT_TRUE(grid->cell(13).shown.pixels() == blank.pixels());
    ExpectCellsReachTheirParts();
    grid->ScrollTo(1);
    EXPECT_EQ(Shown(), Range(1, 18));
    ExpectCellsReachTheirParts();
}

TEST_F(Grid, ScrollRangesAtThePageEdges) {
    EXPECT_EQ(partsmgr::GridScrollMaximum(0), 1);
    EXPECT_EQ(partsmgr::GridScrollMaximum(18), 1);
    EXPECT_EQ(partsmgr::GridScrollMaximum(19), 2);
    EXPECT_EQ(partsmgr::GridScrollMaximum(24), 2);
    // Seven parts lie beyond the first eighteen; in steps of six that takes two more positions, so
    // 1 + 2 = 3.
    EXPECT_EQ(partsmgr::GridScrollMaximum(25), 3);
    Make(25);
    grid->ScrollTo(3);
    EXPECT_EQ(Shown(), Range(13, 25, 5));
    grid->ScrollTo(9);
    EXPECT_EQ(grid->ScrollValue(), 3) << "a value past the range is held at the last page";
}

TEST_F(Grid, StepsAndJumpsOnFortyParts) {
    Make(40);
    // Single steps down and back up are followed by jumps of several positions; the cells must
    // come out the same whichever way a page is reached.
    grid->ScrollTo(2);
    grid->ScrollTo(3);
    grid->ScrollTo(2);
    EXPECT_EQ(Shown(), Range(7, 24));
    ExpectCellsReachTheirParts();
    grid->ScrollTo(4);
    EXPECT_EQ(Shown(), Range(19, 36));
    // The page's first part, counted within the category: (4 - 1) * 6 + 1 = 19.
    EXPECT_EQ(grid->DispDbPosition(), 19);
    ExpectCellsReachTheirParts();
    grid->ScrollTo(1);
    EXPECT_EQ(Shown(), Range(1, 18));
}

TEST_F(Grid, TheLastCategoryOfTheTableEndsPastTheLastRecord) {
    Make(20, true);
    // No record follows part 20, so filling the page runs into the end of the table with four
    // cells still empty.
    grid->ScrollTo(2);
    EXPECT_EQ(Shown(), Range(7, 20, 4));
    ExpectCellsReachTheirParts();
}

TEST_F(Grid, OnePartAndNoPart) {
    Make(1);
    EXPECT_EQ(grid->PictureCnt(), 1);
    EXPECT_EQ(Shown(), Range(1, 1, 17));
    EXPECT_EQ(grid->ToolTip(0), QStringLiteral("1/1"));
    EXPECT_EQ(grid->ToolTip(1), QString());

    Make(0);
    EXPECT_EQ(grid->PictureCnt(), 0);
    EXPECT_EQ(Shown(), Range(1, 0, 18));
    EXPECT_FALSE(grid->CellActs(0));
}

TEST_F(Grid, ThreeRowPartsAreReadAtTheirFirstRow) {
    Make(8, false, 6);
    // Reading two rows per part here would drift out of step after the first part.
    EXPECT_EQ(Shown(), Range(1, 8, 10));
}

} // namespace
