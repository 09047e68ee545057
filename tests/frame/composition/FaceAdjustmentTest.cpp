/*
 * Checks how the face sliders turn into sizes, places and angles in the big and small part tables.
 * Each test fills a state, runs ApplyFaceAdjustment once per state and reads both tables as well
 * as the slider steps kept in the state. The small table takes a third of the big table's pixel
 * values, rounded to the nearest, while angles are the same in both.
 */
#include "frame/composition/FaceAdjustment.h"
#include "common/Category.h"

#include <gtest/gtest.h>

using frame::ApplyFaceAdjustment;
using frame::FaceSliders;
using frame::PortraitState;

namespace {

constexpr int kAdjustedCategories[] = {common::kHairstyleCategory, common::kEarsCategory,
                                       common::kContourCategory, common::kFringeCategory};

// One width step is 25 pixels in the big table and one height step 15. The small values are
// rounded thirds: 50 / 3 gives 17, 25 / 3 gives 8 and -15 / 3 gives -5.
struct FaceSizeCase {
    int widthStep;
    int heightStep;
    int bigW, smallW, bigH, smallH, nudge;
};

class FaceSizeTest : public ::testing::TestWithParam<FaceSizeCase> {};

} // namespace

TEST_P(FaceSizeTest, WritesBothTablesForEveryFaceCategory) {
    const FaceSizeCase& c = GetParam();
    PortraitState state;
    // A value that no step produces, so the test can tell a nudge that was written, even as 0,
    // from one that was left alone.
    state.ContourNudgeY = 77;
    ApplyFaceAdjustment(state, FaceSliders{c.widthStep, c.heightStep, 0, 0, 0, 0});
    for (const int category : kAdjustedCategories) {
        EXPECT_EQ(state.Parts_Big[category].DeltaW, c.bigW) << category;
        EXPECT_EQ(state.Parts_Small[category].DeltaW, c.smallW) << category;
        EXPECT_EQ(state.Parts_Big[category].DeltaH, c.bigH) << category;
        EXPECT_EQ(state.Parts_Small[category].DeltaH, c.smallH) << category;
    }
    EXPECT_EQ(state.Parts_Big[common::kWrinklesCategory].DeltaW, 0); // wrinkles are not sized with the face
    EXPECT_EQ(state.ContourNudgeY, c.nudge);
    // The steps are kept as given, even 3 and -3, which change no size.
    EXPECT_EQ(state.FaceWidthStep, c.widthStep);
    EXPECT_EQ(state.FaceHeightStep, c.heightStep);
}

// The nudge follows the height step alone and not evenly: steps -2 to 2 give 5, 2, 0, -1 and -2.
// It cannot be worked out by one factor.
INSTANTIATE_TEST_SUITE_P(Steps, FaceSizeTest,
                         ::testing::Values(FaceSizeCase{2, -1, 50, 17, -15, -5, 2},
                                           FaceSizeCase{-2, 2, -50, -17, 30, 10, -2},
                                           FaceSizeCase{-1, -2, -25, -8, -30, -10, 5},
                                           FaceSizeCase{1, 1, 25, 8, 15, 5, -1},
                                           FaceSizeCase{0, 0, 0, 0, 0, 0, 0},
                                           // Outside the sliders' range: no change, nudge kept.
                                           FaceSizeCase{3, -3, 0, 0, 0, 0, 77}));

TEST(FaceAdjustmentTest, EyeSpacingMovesThePairFromItsStandardPlaces) {
    PortraitState state;
    state.Parts_Big[common::kRightEyeCategory].StdX = 100;
    state.Parts_Big[common::kLeftEyeCategory].StdX = 47;
    state.Parts_Small[common::kRightEyeCategory].StdX = 33;
    state.Parts_Small[common::kLeftEyeCategory].StdX = 16;
    state.Parts_Big[common::kRightEyeCategory].X = 5; // a place given with the mouse is replaced
    // Spacing step -2 means -8 in the big table and -3 in the small one. The right eye subtracts
    // it and the left eye adds it: 100 + 8 = 108 and 47 - 8 = 39, then 33 + 3 = 36 and 16 - 3 =
    // 13. The places start from StdX, so repeated calls do not add up.
    ApplyFaceAdjustment(state, FaceSliders{0, 0, -2, 45, 0, 0});
    EXPECT_EQ(state.Parts_Big[common::kRightEyeCategory].X, 108);
    EXPECT_EQ(state.Parts_Big[common::kLeftEyeCategory].X, 39);
    EXPECT_EQ(state.Parts_Small[common::kRightEyeCategory].X, 36);
    EXPECT_EQ(state.Parts_Small[common::kLeftEyeCategory].X, 13);
    EXPECT_EQ(state.Parts_Big[common::kRightEyeCategory].Extra, -8);
    EXPECT_EQ(state.Parts_Big[common::kLeftEyeCategory].Extra, -8);
    EXPECT_EQ(state.Parts_Small[common::kRightEyeCategory].Extra, -3);
    EXPECT_EQ(state.Parts_Small[common::kLeftEyeCategory].Extra, -3);
    for (const frame::PartTable* table : {&state.Parts_Big, &state.Parts_Small}) {
        // The slider's value times 100, with opposite signs for the two eyes: 45 gives -4500 and
        // 4500.
        EXPECT_EQ((*table)[11].Angle, -4500);
        EXPECT_EQ((*table)[12].Angle, 4500);
    }
    EXPECT_EQ(state.EyeSpacingStep, -2);
    EXPECT_EQ(state.EyeAngle, 45);
    // The eyebrows follow their own sliders: step 0 keeps them at their standard places.
    EXPECT_EQ(state.Parts_Big[common::kRightBrowCategory].Extra, 0);
    EXPECT_EQ(state.Parts_Big[common::kRightBrowCategory].Angle, 0);
}

TEST(FaceAdjustmentTest, EyebrowsUseCategoriesNineAndTen) {
    PortraitState state;
    state.Parts_Big[common::kRightBrowCategory].StdX = 90;
    state.Parts_Big[common::kLeftBrowCategory].StdX = 50;
    state.Parts_Small[common::kRightBrowCategory].StdX = 30;
    state.Parts_Small[common::kLeftBrowCategory].StdX = 17;
    // Step 2 means 6 and 2 pixels, with the same signs as for the eyes: 90 - 6 = 84, 50 + 6 = 56,
    // 30 - 2 = 28 and 17 + 2 = 19. The angle of -180 gives the right brow 18000 and the left
    // -18000.
    ApplyFaceAdjustment(state, FaceSliders{0, 0, 0, 0, 2, -180});
    EXPECT_EQ(state.Parts_Big[common::kRightBrowCategory].X, 84);
    EXPECT_EQ(state.Parts_Big[common::kLeftBrowCategory].X, 56);
    EXPECT_EQ(state.Parts_Small[common::kRightBrowCategory].X, 28);
    EXPECT_EQ(state.Parts_Small[common::kLeftBrowCategory].X, 19);
    EXPECT_EQ(state.Parts_Big[common::kLeftBrowCategory].Extra, 6);
    EXPECT_EQ(state.Parts_Small[common::kLeftBrowCategory].Extra, 2);
    EXPECT_EQ(state.Parts_Big[common::kRightBrowCategory].Angle, 18000);
    EXPECT_EQ(state.Parts_Small[common::kLeftBrowCategory].Angle, -18000);
    EXPECT_EQ(state.BrowSpacingStep, 2);
    EXPECT_EQ(state.BrowAngle, -180);
    // The sliders can be read back from the state exactly as they were applied.
    EXPECT_EQ(frame::FaceSlidersOf(state), (FaceSliders{0, 0, 0, 0, 2, -180}));
}

TEST(FaceAdjustmentTest, SpacingStepsGiveTheOneThirdSpacings) {
    // Negative steps are larger than positive ones, so the two sides are not mirror images. The
    // thirds round to the nearest: -8 / 3 gives -3 and -4 / 3 gives -1.
    const int expectedBig[] = {-8, -4, 0, 3, 6};
    const int expectedSmall[] = {-3, -1, 0, 1, 2};
    for (int step = -2; step <= 2; ++step) {
        PortraitState state;
        ApplyFaceAdjustment(state, FaceSliders{0, 0, step, 0, 0, 0});
        EXPECT_EQ(state.Parts_Big[common::kLeftEyeCategory].Extra, expectedBig[step + 2]) << step;
        EXPECT_EQ(state.Parts_Small[common::kLeftEyeCategory].Extra, expectedSmall[step + 2]) << step;
    }
}
