/*
 * Checks that SetFigureStep writes a step to the state's field for the given axis and to the
 * background and balloon records of Parts_Big, and that its result tells whether anything changed.
 */
#include "frame/state/FigureStep.h"
#include "common/Category.h"

#include <gtest/gtest.h>

using frame::FigureAxis;
using frame::SetFigureStep;

TEST(FigureStepTest, StepIsWrittenIntoBackgroundAndBalloonRecordsEvenWithoutParts) {
    frame::PortraitState state;
    // No part is chosen in the fresh state, so the writes below cannot depend on a part number.
    ASSERT_EQ(state.Parts_Big[common::kBackgroundCategory].FileNo, 0);
    EXPECT_TRUE(SetFigureStep(state, FigureAxis::Horizontal, 17));
    EXPECT_EQ(state.FigureStepX, 17);
    EXPECT_EQ(state.FigurePosMode, 3);
    for (const int c : {common::kBackgroundCategory, common::kBalloonCategory}) {
        EXPECT_EQ(state.Parts_Big[c].StepX, 17) << c;
        EXPECT_EQ(state.Parts_Big[c].Extra, 3) << c;
        EXPECT_EQ(state.Parts_Big[c].StepY, 0) << c;
    }
    // The second axis must not disturb the first: the balloon record ends with StepY -5 beside the
    // earlier StepX 17.
    EXPECT_TRUE(SetFigureStep(state, FigureAxis::Vertical, -5));
    EXPECT_EQ(state.FigureStepY, -5);
    EXPECT_EQ(state.Parts_Big[common::kBalloonCategory].StepY, -5);
    EXPECT_EQ(state.Parts_Big[common::kBalloonCategory].StepX, 17);
    EXPECT_EQ(state.Parts_Small[common::kBackgroundCategory].StepY,
              0); // the one-third table keeps no figure steps
}

TEST(FigureStepTest, TheStoredStepChangesNothing) {
    frame::PortraitState state;
    state.FigureStepY = 4;
    state.FigurePosMode = 1;
    // Vertical 4 equals the arranged value and horizontal 0 the default, so both calls return
    // false. FigurePosMode stays 1, where a real change would set 3.
    EXPECT_FALSE(SetFigureStep(state, FigureAxis::Vertical, 4));
    EXPECT_FALSE(SetFigureStep(state, FigureAxis::Horizontal, 0));
    EXPECT_EQ(state.FigurePosMode, 1);
    EXPECT_EQ(state.Parts_Big[common::kBackgroundCategory].Extra, 0);
}
