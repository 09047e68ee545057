/*
 * Checks the arithmetic that places picture copies on a page. PrintCells takes the page in
 * millimetres and answers in millimetres, while PreviewCells also takes the size of the sheet
 * image and answers in its pixels. Both list the cells row by row, left to right, next to an error
 * text that stays empty on success.
 */
#include "printing/SheetGeometry.h"
#include "PrintingValues.h"

#include <gtest/gtest.h>

namespace printing {
namespace {

// The width right of the margin, 200 - 10 = 190, split by two columns gives 95, and 95 * 395 / 575
// gives the height 65. The gaps are not taken off before the split, they only push the next cell
// on: 10 + 95 + 5 = 110.
TEST(PrintCells, FitThreeRowsOfTwoColumns) {
    const SheetCells sheet = PrintCells(Values(10, 10, 0, 0, 5, 5, 3, 2), {200, 287}, {575, 395});
    ASSERT_TRUE(sheet.error.isEmpty());
    const std::vector<QRect> expected = {{10, 10, 95, 65},  {110, 10, 95, 65}, {10, 80, 95, 65},
                                         {110, 80, 95, 65}, {10, 150, 95, 65}, {110, 150, 95, 65}};
    EXPECT_EQ(sheet.cells, expected); // the second column reaches 205 mm: cut off by the printer
}

// At the full width of 200 the picture would be 263 high, but a row has only 287 / 2 = 143. The
// height rules, and the width becomes 143 * 300 / 395 = 109.
TEST(PrintCells, FitShrinksToTheRowHeightKeepingTheAspect) {
    const SheetCells sheet = PrintCells(Values(0, 0, 0, 0, 0, 0, 2, 1), {200, 287}, {300, 395});
    ASSERT_EQ(sheet.cells.size(), 2u);
    EXPECT_EQ(sheet.cells[0], QRect(0, 0, 109, 143));
    EXPECT_EQ(sheet.cells[1], QRect(0, 143, 109, 143));
}

// Two fixed sides override the picture's aspect, and the second column starts at 50 + 3 = 53. With
// one side 0 the other is ignored as well: the square picture fills the 200 mm width, not 50.
TEST(PrintCells, FixedSizeStretchesAndOneZeroSideFits) {
    const SheetCells fixed = PrintCells(Values(0, 0, 50, 40, 2, 3, 1, 2), {200, 287}, {300, 395});
    EXPECT_EQ(fixed.cells, (std::vector<QRect>{{0, 0, 50, 40}, {53, 0, 50, 40}}));
    const SheetCells fit = PrintCells(Values(0, 0, 50, 0, 0, 0, 1, 1), {200, 287}, {100, 100});
    EXPECT_EQ(fit.cells, (std::vector<QRect>{{0, 0, 200, 200}}));
}

TEST(PrintCells, NineByNineIsEightyOnePictures) {
    EXPECT_EQ(PrintCells(Values(0, 0, 10, 10, 0, 0, 9, 9), {200, 287}, {10, 10}).cells.size(), 81u);
}

TEST(PrintCells, NoCellWithoutPixelsOrRoom) {
    EXPECT_FALSE(PrintCells(Values(0, 0, 0, 0, 0, 0, 1, 1), {200, 287}, {0, 0}).error.isEmpty());
    // The margins take the whole page: the fit leaves no cell.
    const SheetCells none = PrintCells(Values(300, 300, 0, 0, 0, 0, 1, 1), {200, 287}, {10, 10});
    EXPECT_FALSE(none.error.isEmpty());
    EXPECT_TRUE(none.cells.empty());
}

TEST(PreviewCells, RatiosRoundThePlaceButTruncateTheTakenMargin) {
    // 210 x 297 px for 200 x 287 mm: RatioX 1.05; 14 mm start at 14.7 -> 15, available 196 px.
    const SheetCells sheet =
        PreviewCells(Values(0, 14, 0, 0, 0, 0, 1, 2), {210, 297}, {200, 287}, {100, 100});
    ASSERT_EQ(sheet.cells.size(), 2u);
    EXPECT_EQ(sheet.cells[0], QRect(15, 0, 98, 98));
    EXPECT_EQ(sheet.cells[1], QRect(113, 0, 98, 98));
}

TEST(PreviewCells, TinyFixedSizeStillDrawsOnePixel) {
    const SheetCells sheet = PreviewCells(Values(0, 0, 1, 1, 1, 1, 2, 2), {100, 143}, {200, 287}, {50, 50});
    ASSERT_EQ(sheet.cells.size(), 4u);
    EXPECT_EQ(sheet.cells[0].size(), QSize(1, 1));
    EXPECT_EQ(sheet.cells[1].topLeft(), QPoint(2, 0)); // 0 + 1 + 0.5 -> 1.5 -> 2
    EXPECT_EQ(sheet.cells[2].topLeft(), QPoint(0, 1)); // 0 + 1 + 0.498 -> 1
}

TEST(PreviewCells, GapsAddUpWithTheirOwnRounding) {
    // 2 px per mm: 10 mm margin = 20 px, 5 mm gap = 10 px.
    const SheetCells sheet = PreviewCells(Values(10, 10, 20, 30, 5, 5, 2, 2), {400, 574}, {200, 287}, {1, 1});
    EXPECT_EQ(sheet.cells,
              (std::vector<QRect>{{20, 20, 40, 60}, {70, 20, 40, 60}, {20, 90, 40, 60}, {70, 90, 40, 60}}));
}

} // namespace
} // namespace printing
