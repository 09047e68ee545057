/*
 * Checks the edits that act on a portrait's records without any database or picture: erasing and
 * clearing parts, and spacing the eyes and eyebrows. The tests fill records with values that all
 * differ from the standard place, run one edit, and look at what was reset and what was kept. Much
 * of the behaviour concerns parts that belong together: a brow with its partner, the contour with
 * hair, ears and fringe, and the background with the balloon and the user image that may also need
 * the wide canvas.
 */
#include "frame/composition/PartEdits.h"
#include "common/Category.h"
#include "frame/state/LayerOrder.h"

#include <gtest/gtest.h>

using namespace frame;

namespace {

// Makes a record with every resettable field off its standard value: X is 11 and Y is 7 beyond the
// standard place, and size, Extra and Angle are changed. A field that an edit forgets to reset is
// therefore visible.
PartRecord Placed(int16_t fileNo, int16_t stdX, int16_t stdY) {
    PartRecord r;
    r.FileNo = fileNo;
    r.StdX = stdX;
    r.StdY = stdY;
    r.X = static_cast<int16_t>(stdX + 11);
    r.Y = static_cast<int16_t>(stdY + 7);
    r.Width = 40;
    r.Height = 30;
    r.DeltaW = 5;
    r.DeltaH = -3;
    r.Extra = 4;
    r.Angle = 1234;
    return r;
}

// Leaves FileNo unchecked, since some edits reset a part's geometry but keep the part; callers
// check it themselves.
void ExpectAtStandardPlace(const PartRecord& r) {
    EXPECT_EQ(r.X, r.StdX);
    EXPECT_EQ(r.Y, r.StdY);
    EXPECT_EQ(r.DeltaW, 0);
    EXPECT_EQ(r.DeltaH, 0);
    EXPECT_EQ(r.Extra, 0);
    EXPECT_EQ(r.Angle, 0);
}

TEST(PartEditsTest, EraseFollowsTheSide) {
    struct Case {
        int side;
        int rightLeft; // FileNo of 9 and 10 after the erase
        int leftLeft;
    };
    for (const Case& c :
         {Case{frame::kLeftOnly, 1601, 0}, Case{frame::kRightOnly, 0, 1601}, Case{frame::kBothSides, 0, 0}}) {
        frame::PortraitState portrait;
        portrait.Parts_Big[common::kRightBrowCategory].FileNo = 1601;
        portrait.Parts_Big[common::kLeftBrowCategory].FileNo = 1601;
        frame::FigurePositionSwitch figure;
        // The call names the right brow, 9, in every case; the side alone decides which of the
        // pair goes. With kLeftOnly, 10 is erased and 9 stays.
        frame::ErasePart(portrait, 9, c.side, figure);
        EXPECT_EQ(portrait.Parts_Big[common::kRightBrowCategory].FileNo, c.rightLeft) << c.side;
        EXPECT_EQ(portrait.Parts_Big[common::kLeftBrowCategory].FileNo, c.leftLeft) << c.side;
        // Cur_FileNo must agree with the records after the edit, for the erased brow and for the
        // one that stays.
        EXPECT_EQ(portrait.Cur_FileNo[9], c.rightLeft);
        EXPECT_EQ(portrait.Cur_FileNo[10], c.leftLeft);
    }
}

} // namespace

TEST(PartEditsTest, PairSpacingOfEachStep) {
    // The scale is uneven: a step below zero is worth 4 and a step above zero is worth 3. The
    // index is step + 2, so -2 reads the first entry.
    const int expected[] = {-8, -4, 0, 3, 6};
    for (int step = -2; step <= 2; ++step) {
        EXPECT_EQ(PairSpacing(step), expected[step + 2]) << step;
    }
}

TEST(PartEditsTest, ApplyPairSpacingMirrorsThePair) {
    struct Case {
        int c;
        int spacingStep;
        int angle;
        int dx;
        int extra;
        int32_t recordAngle;
    };
    // Extra gets the same signed spacing on both sides, while the shift in X and the angle change
    // sign. For step -2 the spacing is -8: the right eye goes from 100 to 108 and the left from
    // 100 to 92. The angle is stored in hundredths, so 30 becomes -3000 on the right and 3000 on
    // the left.
    const Case cases[] = {
        {11, -2, 30, +8, -8, -3000},
        {12, -2, 30, -8, -8, 3000}, // eyes move together
        {9, 2, -45, -6, 6, 4500},
        {10, 2, -45, +6, 6, -4500}, // eyebrows move apart
    };
    for (const Case& test : cases) {
        PortraitState state;
        state.EyeSpacingStep = state.BrowSpacingStep = static_cast<int16_t>(test.spacingStep);
        state.EyeAngle = state.BrowAngle = test.angle;
        state.Parts_Big[test.c] = Placed(1, 100, 50);
        ApplyPairSpacing(state, test.c);
        const PartRecord& r = state.Parts_Big[test.c];
        // X is counted from the standard 100 and not from the 111 that Placed set, so applying the
        // spacing again does not add up. Y keeps its offset of 7.
        EXPECT_EQ(r.X, 100 + test.dx) << test.c;
        EXPECT_EQ(r.Y, 57) << test.c;
        EXPECT_EQ(r.Extra, test.extra) << test.c;
        EXPECT_EQ(r.Angle, test.recordAngle) << test.c;
        // The one-third record is not touched by this call.
        EXPECT_EQ(state.Parts_Small[test.c], PartRecord{}) << test.c;
    }

    PortraitState state;
    state.EyeSpacingStep = 2;
    state.Parts_Big[common::kMouthCategory] = Placed(1, 100, 50);
    // The mouth has no partner, so the call must leave its record exactly as it was.
    ApplyPairSpacing(state, 13);
    EXPECT_EQ(state.Parts_Big[common::kMouthCategory], Placed(1, 100, 50));
}

TEST(PartEditsTest, ClearingOneEyebrowKeepsThePairThenTheLastResetsIt) {
    PortraitState state;
    FigurePositionSwitch figure;
    state.BrowSpacingStep = 1;
    state.BrowAngle = 20;
    state.Parts_Big[common::kRightBrowCategory] = Placed(2, 100, 50);
    state.Parts_Big[common::kLeftBrowCategory] = Placed(2, 140, 50);

    ClearPart(state, 9, figure);
    EXPECT_EQ(state.Parts_Big[common::kRightBrowCategory].FileNo, 0);
    // Step 1 means a spacing of 3, so the right brow stands at 100 - 3 = 97. The spacing is kept
    // because the left brow is still there and uses the same step.
    EXPECT_EQ(state.Parts_Big[common::kRightBrowCategory].X, 97);
    EXPECT_EQ(state.Parts_Big[common::kRightBrowCategory].Extra, 3);
    EXPECT_EQ(state.Parts_Big[common::kRightBrowCategory].Angle, 1234); // angle and size change stay
    EXPECT_EQ(state.Parts_Big[common::kRightBrowCategory].DeltaW, 5);
    EXPECT_EQ(state.BrowSpacingStep, 1);
    EXPECT_EQ(state.BrowAngle, 20);

    // With the second brow gone no part uses the pair's values, so both records go to the standard
    // place and the shared step and angle to 0.
    ClearPart(state, 10, figure);
    ExpectAtStandardPlace(state.Parts_Big[common::kRightBrowCategory]);
    ExpectAtStandardPlace(state.Parts_Big[common::kLeftBrowCategory]);
    EXPECT_EQ(state.BrowSpacingStep, 0);
    EXPECT_EQ(state.BrowAngle, 0);
}

TEST(PartEditsTest, ClearingTheContourResetsTheFaceButKeepsItsParts) {
    PortraitState state;
    FigurePositionSwitch figure;
    for (const int c : {common::kHairstyleCategory, common::kEarsCategory, common::kContourCategory,
                        common::kFringeCategory}) {
        // These four categories are resized together as the face, so clearing the contour has to
        // bring all of them back.
        state.Parts_Big[c] = Placed(4, 10, 20);
    }
    state.FaceWidthStep = 2;
    state.FaceHeightStep = -1;
    state.ContourNudgeY = 2;
    ClearPart(state, 7, figure);
    EXPECT_EQ(state.Parts_Big[common::kContourCategory].FileNo, 0);
    for (const int c : {common::kHairstyleCategory, common::kEarsCategory, common::kContourCategory,
                        common::kFringeCategory}) {
        ExpectAtStandardPlace(state.Parts_Big[c]);
    }
    // Only the contour itself is removed; the others keep their part number and lose just their
    // geometry.
    for (const int c : {common::kHairstyleCategory, common::kEarsCategory, common::kFringeCategory}) {
        EXPECT_EQ(state.Parts_Big[c].FileNo, 4) << c;
    }
    EXPECT_EQ(state.FaceWidthStep, 0);
    EXPECT_EQ(state.FaceHeightStep, 0);
    EXPECT_EQ(state.ContourNudgeY, 0);
}

TEST(PartEditsTest, ClearingHairKeepsItsFaceGeometryAndOthersGoBackToStandard) {
    PortraitState state;
    FigurePositionSwitch figure;
    state.Parts_Big[common::kHairstyleCategory] = Placed(1, 10, 20);
    state.Parts_Big[common::kMouthCategory] = Placed(1, 10, 20);
    ClearPart(state, 3, figure);
    // The expected record is the old one with FileNo 0: the hair's place, size change and colour
    // all outlive the clearing, whereas the mouth below is reset.
    PartRecord hair = Placed(1, 10, 20);
    hair.FileNo = 0;
    EXPECT_EQ(state.Parts_Big[common::kHairstyleCategory], hair);
    ClearPart(state, 13, figure);
    ExpectAtStandardPlace(state.Parts_Big[common::kMouthCategory]);
    EXPECT_EQ(state.Parts_Big[common::kMouthCategory].FileNo, 0);
}

TEST(PartEditsTest, ClearingTheUserImageSendsItHome) {
    PortraitState state;
    FigurePositionSwitch figure;
    // SetUserLayer changes an existing order, so the standard order must be in place first.
    ResetLayerOrder(state);
    SetUserLayer(state, 17);
    state.Parts_Big[common::kUserImageCategory] = Placed(3, 0, 0);
    state.Parts_Big[common::kUserImageCategory].Extra = 17;
    state.UserImageCanvas = 1;
    ClearPart(state, 2, figure);
    EXPECT_EQ(state.Layer_Order[2], 2);
    // For the user image Extra holds its layer, so it has to return to 2 together with the entry
    // in Layer_Order.
    EXPECT_EQ(state.Parts_Big[common::kUserImageCategory].Extra, 2);
    EXPECT_EQ(state.Parts_Big[common::kUserImageCategory].X, 0);
    EXPECT_EQ(state.UserImageCanvas, 0);
}

TEST(PartEditsTest, LeavingTheWideCanvasResetsTheFigurePositionOnce) {
    struct Case {
        bool balloon;
        int userImageCanvas;
        bool applies; // the display position, as the menu shows it
        bool figureReset;
    };
    const Case cases[] = {
        {false, 0, true, true},   // the background was all that made the canvas wide
        {true, 0, true, false},   // a speech balloon keeps it wide
        {false, 2, true, false},  // so does a wide user image
        {false, 0, false, false}, // the canvas is already known to be narrow
    };
    for (const Case& test : cases) {
        PortraitState state;
        FigurePositionSwitch figure;
        // A new switch applies by default; Withdraw puts it into the narrow-canvas state before
        // the edit.
        if (!test.applies) {
            figure.Withdraw();
        }
        int drops = 0;
        // Connected after Withdraw, so that the counter sees only what ClearPart sets off.
        QObject::connect(&figure, &FigurePositionSwitch::dropped, [&drops] { ++drops; });
        state.Parts_Big[common::kBackgroundCategory] = Placed(1, 0, 0);
        state.Parts_Big[common::kBalloonCategory].FileNo = test.balloon ? 1 : 0;
        state.UserImageCanvas = static_cast<int16_t>(test.userImageCanvas);
        state.FigurePosMode = 3;
        state.FigureStepX = 5;
        state.FigureStepY = -2;
        ClearPart(state, 1, figure);
        // In the last case the mode stays 3 although nothing keeps the canvas wide: the reset
        // belongs to the moment of leaving the wide canvas, not to every clearing on a narrow one.
        EXPECT_EQ(state.FigurePosMode, test.figureReset ? 0 : 3);
        EXPECT_EQ(state.FigureStepX, test.figureReset ? 0 : 5);
        EXPECT_EQ(state.FigureStepY, test.figureReset ? 0 : -2);
        EXPECT_EQ(drops, test.figureReset ? 1 : 0);
        EXPECT_EQ(figure.Applies(), test.applies && !test.figureReset);
    }
}
