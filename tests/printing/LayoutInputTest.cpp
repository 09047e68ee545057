/*
 * Checks how the eight texts of the layout input become whole numbers, or which box is refused and
 * with which message code. The boxes are parsed, rounded and held against a range: 0 to 999 for
 * boxes 0 to 5, 1 to 9 for the counts in boxes 6 and 7.
 */
#include "printing/LayoutInput.h"

#include <gtest/gtest.h>

namespace printing {
namespace {

LayoutTexts Valid() {
    return {"10", "5", "0", "0", "3", "3", "2", "2"};
}

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and 1.5 gives 2. Box 4 is the vertical
// gap and box 5 the horizontal one; box 6 is the rows and box 7 the columns.
TEST(CheckLayoutTexts, ValidBoxesGiveRoundedValues) {
    LayoutTexts texts = {" 5", "5.0", "2.5", "3.5", "1e2", "+7", "1.5", "9"};
    const LayoutCheck check = CheckLayoutTexts(texts);
    ASSERT_TRUE(check.ok());
    EXPECT_EQ(check.values, (PrintValues{.PrtTop = 5,
                                         .PrtLeft = 5,
                                         .PrtWidth = 2,
                                         .PrtHeight = 4,
                                         .PrtHGap = 7,
                                         .PrtVGap = 100,
                                         .PrtCols = 9,
                                         .PrtRows = 2}));
}

TEST(CheckLayoutTexts, FirstBadBoxAndItsMessage) {
    struct Case {
        int box;
        const char* text;
        int code;
    };
    // The range applies after rounding: 999.5 becomes 1000, 9.5 becomes 10 and 0.5 becomes 0, all
    // outside.
    const Case cases[] = {
        {0, "", kInputBadMillimetres},
        {1, "-1", kInputBadMillimetres},
        {2, "1e9", kInputBadMillimetres},
        {3, "abc", kInputBadMillimetres},
        {4, "999.5", kInputBadMillimetres},
        {5, "inf", kInputBadMillimetres},
        {5, "nan", kInputBadMillimetres},
        {6, "0", kInputBadCount},
        {6, "", kInputBadCount},
        {7, "x", kInputBadCount},
        {7, "9.5", kInputBadCount},
        {7, "0.5", kInputBadCount},
    };
    for (const Case& c : cases) {
        LayoutTexts texts = Valid();
        texts[c.box] = QString::fromUtf8(c.text);
        const LayoutCheck check = CheckLayoutTexts(texts);
        EXPECT_EQ(check.badBox, c.box) << c.text;
        EXPECT_EQ(check.errorCode, c.code) << c.text;
    }
}

TEST(CheckLayoutTexts, EdgesOfTheRangesPass) {
    // 998.6 rounds to 999, the upper edge, and "-0" counts as 0.
    EXPECT_TRUE(CheckLayoutTexts({"0", "999", "998.6", "0.0", "-0", "0", "1", "9"}).ok());
    EXPECT_TRUE(CheckLayoutTexts({"50", "0", "50", "0", "0", "0", "1", "1"}).ok()); // width only: fit
}

// Boxes 0 and 6 would give different codes, so the code must belong to the box that is told.
TEST(CheckLayoutTexts, OnlyTheFirstOfSeveralBadBoxesCounts) {
    LayoutTexts texts = Valid();
    texts[0].clear();
    texts[6].clear();
    EXPECT_EQ(CheckLayoutTexts(texts).badBox, 0);
    EXPECT_EQ(CheckLayoutTexts(texts).errorCode, kInputBadMillimetres);
}

TEST(InputErrorText, TheThreeMessages) {
    EXPECT_EQ(InputErrorText(0), QStringLiteral("値が不正です。正しい値(0～999)を設定して下さい。"));
    EXPECT_EQ(InputErrorText(1), QStringLiteral("文字を入力して下さい。"));
    EXPECT_EQ(InputErrorText(2), QStringLiteral("値が不正です。正しい値(1～9)を設定して下さい。"));
}

} // namespace
} // namespace printing
