/*
 * Composes portraits from fixture parts and checks the canvas size, the colours at chosen pixels
 * and the values that composing writes back into the state. Several tests place a balloon and set
 * a figure position mode together, because the figure is offset only on the wide canvas. Turned
 * and resized parts are compared with their goldens under a small tolerance, the others exactly.
 * The worked positions rest on the fixture's sizes: 40 x 16 for an eye, 60 x 20 for the mouth and
 * 120 x 90 for user image 3.
 */
#include "CompositionFixture.h"
#include "Golden.h"
#include "common/Category.h"
#include "frame/state/LayerOrder.h"
#include "platform/system/Rounding.h"

#include <QString>
#include <functional>

namespace {

using frame::PartRecord;

// Composes with the canvas choice below; the exact operations give exact goldens.
struct CanvasCase {
    // Serves both as the test's suffix and in the golden's name: "body" reads canvas_body.
    // Renaming a case therefore needs its golden renamed too. GoogleTest accepts only letters,
    // digits and underscores here.
    const char* name;
    // Runs on the test's own fixture after SetUp and before Compose, so it can place parts and
    // still change their records.
    std::function<void(CompositionFixture&)> setUp;
    int width;
    int height;
    bool wide;
};

class CanvasSize : public CompositionFixture, public ::testing::WithParamInterface<CanvasCase> {};

// The size must agree in the returned picture and in the state, and the wide flag must go with it:
// 575 is wide, 300 is not.
TEST_P(CanvasSize, FollowsTheCategoriesAndTheUserImageSize) {
    const CanvasCase& test = GetParam();
    test.setUp(*this);
    const platform::Picture canvas = Compose();
    EXPECT_EQ(canvas.Width(), test.width);
    EXPECT_EQ(canvas.Height(), test.height);
    EXPECT_EQ(state.CanvasWidth, test.width);
    EXPECT_EQ(state.CanvasHeight, test.height);
    EXPECT_EQ(wide, test.wide);
    EXPECT_TRUE(MatchesGolden(QStringLiteral("canvas_%1").arg(test.name), canvas));
}

// A background or a balloon gives 575 x 395, a body without them 300 x 395, and a face or nothing
// at all 300 x 300. The balloon decides when a body is there too. A user image counts by its drawn
// size, not by the size of its file.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasSize,
    ::testing::Values(
        CanvasCase{"empty", [](CompositionFixture&) {}, 300, 300, false},
        CanvasCase{"face", [](CompositionFixture& f) { f.PlaceFace(); }, 300, 300, false},
        CanvasCase{"body",
                   [](CompositionFixture& f) {
                       f.PlaceAll({4, 7});
                   },
                   300, 395, false},
        CanvasCase{"animal_body",
                   [](CompositionFixture& f) {
                       f.PlaceAll({5, 21});
                   },
                   300, 395, false},
        CanvasCase{"background",
                   [](CompositionFixture& f) {
                       f.PlaceAll({1, 7});
                   },
                   575, 395, true},
        CanvasCase{"balloon_and_body",
                   [](CompositionFixture& f) {
                       f.PlaceAll({4, 7, 22});
                   },
                   575, 395, true},
        CanvasCase{"user_wide", [](CompositionFixture& f) { f.PlaceUserImage(1); }, 575, 395, true},
        CanvasCase{"user_tall", [](CompositionFixture& f) { f.PlaceUserImage(2); }, 300, 395, false},
        CanvasCase{"user_300_square",
                   [](CompositionFixture& f) {
                       PartRecord& user = f.PlaceUserImage(3);
                       // The image is 120 x 90, so 120 + 180 and 90 + 210 both come to 300, the
                       // last size that keeps the small canvas.
                       user.DeltaW = 180; // drawn 300 x 300: still fits
                       user.DeltaH = 210;
                   },
                   300, 300, false},
        CanvasCase{"user_301_wide",
                   [](CompositionFixture& f) {
                       PartRecord& user = f.PlaceUserImage(3);
                       // One pixel more, 120 + 181 = 301, brings the wide canvas, although the
                       // height stays at 90.
                       user.DeltaW = 181;
                   },
                   575, 395, true}),
    [](const ::testing::TestParamInfo<CanvasCase>& info) { return std::string(info.param.name); });

TEST_F(CompositionFixture, AnEmptyPortraitShowsOnlyTheBaseAndDrawsNoPart) {
    // Stands for numbers kept from an earlier portrait. Without it the zeros below could just be
    // the initial values and would not show that composing clears them.
    state.Cur_FileNo.fill(7);
    const platform::Picture canvas = Compose();
    for (int c = 1; c <= frame::kCategoryCount; ++c) {
        EXPECT_EQ(state.Cur_FileNo[c], 0) << c;
    }
    EXPECT_EQ(At(canvas, 150, 150), kWhite);
}

TEST_F(CompositionFixture, NotesEveryDrawnPartAndTheOptionPartsOneThirdPlace) {
    PlaceAll({1, 7, 13});
    Place(common::kOptionCategory).X = 100;
    state.Parts_Big[common::kOptionCategory].Y = 101;
    Compose();
    EXPECT_EQ(state.Cur_FileNo[1], 1601);
    EXPECT_EQ(state.Cur_FileNo[13], 1601);
    EXPECT_EQ(state.Cur_FileNo[12], 0);
    // The third is rounded to the nearest pixel: 100 / 3 gives 33, and 101 / 3 = 33.67 gives 34.
    // Cutting off the fraction would give 33 for both.
    EXPECT_EQ(state.OptionPreviewPosX, 33);
    EXPECT_EQ(state.OptionPreviewPosY, 34);
}

// Mouth 60 x 20 at X 10: its centre row runs through y 220.
TEST_F(CompositionFixture, FigureOffsetInEachModeMovesFigurePartsOnly) {
    struct Mode {
        int16_t mode;
        int16_t stepX;
        int16_t stepY;
        int offX;
        int offY;
    };
    // Modes 1 and 2 shift by a fixed 140 and 280 pixels. Mode 3 takes the steps instead, so -3
    // across and 2 down give -60 and 20. Mode 7 is none of these and shifts nothing.
    for (const Mode& m : {Mode{0, 0, 0, 0, 0}, Mode{1, 0, 0, 140, 0}, Mode{2, 0, 0, 280, 0},
                          Mode{3, -3, 2, -60, 20}, Mode{7, 0, 0, 0, 0}}) {
        SCOPED_TRACE(m.mode);
        // The balloon makes the canvas wide; on a narrow one no mode would move the figure.
        PlaceAll({4, 7, 22});
        Place(common::kMouthCategory).X = 100;
        PlaceUserImage(3).X = 20;
        state.FigurePosMode = m.mode;
        state.FigureStepX = m.stepX;
        state.FigureStepY = m.stepY;
        const platform::Picture canvas = Compose();
        // X 100 plus half the mouth's width of 60 is its centre column, 130. In mode 2 it is
        // looked for at 130 + 280 = 410.
        EXPECT_EQ(At(canvas, 100 + 30 + m.offX, 220 + m.offY), ColourOf(13));
        // Row 390 lies inside the body in each mode: it starts at row 270, and at 290 when mode 3
        // lowers it by 20.
        EXPECT_EQ(At(canvas, 150 + m.offX, 390), ColourOf(4));
        EXPECT_EQ(At(canvas, 470, 70), ColourOf(22));                           // the balloon stays
        EXPECT_EQ(At(canvas, 25, 5), UserImages()[2].colour.rgb() & 0xFFFFFFu); // and so does the user image
        EXPECT_TRUE(MatchesGolden(QStringLiteral("figure_mode_%1").arg(m.mode), canvas));
    }
}

TEST_F(CompositionFixture, NarrowCanvasesNeverOffsetTheFigure) {
    PlaceAll({4, 13});
    // An offset of 280 would push the mouth off the 300 pixel canvas. The mode is passed over but
    // not reset, so it is still there for a later wide canvas.
    state.FigurePosMode = 2;
    const platform::Picture canvas = Compose();
    EXPECT_EQ(At(canvas, 150, 220), ColourOf(13));
    EXPECT_EQ(state.FigurePosMode, 2);
}

TEST(CustomOffset, TwentyPixelsAcrossAndTenDownPerStep) {
    const frame::PartOffset low = frame::CustomOffset(-3, -5);
    EXPECT_EQ(low.x, -60);
    EXPECT_EQ(low.y, -50);
    // The result is not held to the 280 of mode 2: 17 steps give 17 * 20 = 340. Keeping parts on
    // the canvas is left to the clamping while composing.
    const frame::PartOffset high = frame::CustomOffset(17, 9);
    EXPECT_EQ(high.x, 340);
    EXPECT_EQ(high.y, 90);
}

// On the wide canvas with the figure on the right (offset 280).
TEST_F(CompositionFixture, ClampsEachKindOfPartIntoTheCanvas) {
    struct Clamp {
        int c;
        int16_t x, y, deltaW, deltaH;
        int16_t wantX, wantY;
    };
    // The wanted places are those stored in the record, without the offset of 280. An eye 40 wide
    // may go right to 575 - 40 - 280 = 255, and left to -280, which is drawn at column 0. For the
    // mouth the height counts with its change: 395 - 20 - 10 = 365.
    const Clamp cases[] = {
        {11, 300, 130, 0, 0, 575 - 40 - 280, 130}, // past the right edge with the offset
        {11, -300, 130, 0, 0, -280, 130},          // before the left edge with the offset
        {13, 10, 390, 0, 10, 10, 395 - 20 - 10},   // drawn height counts
        {20, 10, -5, 0, 0, 10, 0},                 // hat
        {22, 600, 20, 0, 0, 575 - 180, 20},        // balloon, never offset
        {2, 40, -10, 0, 0, 40, 0},                 // user image
        {2, 500, 10, 20, 0, 575 - 120 - 20, 10},   // a resized user image by its drawn size
        {7, -500, 400, 0, 0, -500, 400},           // the contour is not dragged, so not clamped
        {4, 1000, 270, 0, 0, 1000, 270},           // nor is the body
    };
    for (const Clamp& test : cases) {
        SCOPED_TRACE(test.c);
        // Clearing the state drops the layer order as well, so it has to be set up again before
        // composing.
        state = {};
        frame::ResetLayerOrder(state);
        // Needed in each case for the wide canvas, since mode 2 has no effect on a narrow one. In
        // the balloon's own case the same record is simply placed twice.
        Place(common::kBalloonCategory);
        PartRecord& part = test.c == common::kUserImageCategory ? PlaceUserImage(3) : Place(test.c);
        part.X = test.x;
        part.Y = test.y;
        part.DeltaW = test.deltaW;
        part.DeltaH = test.deltaH;
        state.FigurePosMode = 2;
        Compose();
        // Composing writes the clamped place back into the record, so the state afterwards no
        // longer holds the value set above.
        EXPECT_EQ(state.Parts_Big[test.c].X, test.wantX);
        EXPECT_EQ(state.Parts_Big[test.c].Y, test.wantY);
    }
}

TEST_F(CompositionFixture, ClampedPartsAreDrawnInsideTheCanvas) {
    PlaceAll({7, 22});
    // Drawn at 255 + 280 = 535, so that its 40 columns end at the canvas edge. In the same way the
    // mouth goes up to row 395 - 20 = 375 and the balloon back to column 575 - 180 = 395.
    Place(common::kRightEyeCategory).X = 300;
    Place(common::kMouthCategory).Y = 390;
    Place(common::kBalloonCategory).X = 600;
    state.FigurePosMode = 2;
    EXPECT_TRUE(MatchesGolden(QStringLiteral("clamped"), Compose()));
}

// The body's picture is copied from ContourNudgeY further down, so a positive nudge lifts it.
TEST_F(CompositionFixture, BodyFollowsTheContourNudge) {
    Place(common::kBodyCategory);
    state.ContourNudgeY = 5;
    const platform::Picture lifted = Compose();
    // The body normally fills the rows down to 394. Lifted by 5 it ends at 389, and the base shows
    // from 390 on.
    EXPECT_EQ(At(lifted, 150, 389), ColourOf(4));
    EXPECT_EQ(At(lifted, 150, 390), kWhite);
    EXPECT_TRUE(MatchesGolden(QStringLiteral("body_nudge_up"), lifted));

    state.ContourNudgeY = -2;
    const platform::Picture lowered = Compose();
    // Two rows lower, the body starts at 272 instead of 270 and still reaches the last row of the
    // canvas, 394.
    EXPECT_EQ(At(lowered, 150, 271), kWhite);
    EXPECT_EQ(At(lowered, 150, 272), ColourOf(4));
    EXPECT_EQ(At(lowered, 150, 394), ColourOf(4));
}

TEST_F(CompositionFixture, BodyIsNeverTurnedOrResized) {
    Place(common::kBodyCategory);
    const platform::Picture plain = Compose();
    state.Parts_Big[common::kBodyCategory].Angle = 1000;
    state.Parts_Big[common::kBodyCategory].DeltaW = 20;
    // The whole pictures must be equal. A body that went through turning or resizing would not
    // pass, as no tolerance is given here.
    EXPECT_EQ(Compose().pixels(), plain.pixels());
}

TEST_F(CompositionFixture, BackgroundOnTopHidesThePartsUnderIt) {
    PlaceFace();
    Place(common::kHatCategory);
    Place(common::kBackgroundCategory, 1602);
    const platform::Picture below = Compose();
    // Hat and background both cover this point, so its colour tells which was drawn last: the hat
    // first, then the background once BgOnTop is set.
    EXPECT_EQ(At(below, 150, 10), ColourOf(20));
    state.BgOnTop = 1;
    const platform::Picture above = Compose();
    EXPECT_EQ(At(above, 150, 10), ColourOf(1, 1602));
    EXPECT_EQ(At(above, 150, 150), ColourOf(7)); // inside the ring the face shows
    EXPECT_EQ(state.Cur_FileNo[1], 1602);
    EXPECT_TRUE(MatchesGolden(QStringLiteral("background_on_top"), above));
}

// Turned and resized parts are resampled: their goldens allow a small difference.
constexpr int kResampleTolerance = 2;

TEST_F(CompositionFixture, TurnedEyesAndBrowsTurnAboutTheirBoxes) {
    PlaceFace();
    state.Parts_Big[common::kRightBrowCategory].Angle = -1500;
    state.Parts_Big[common::kLeftBrowCategory].Angle = 1500;
    state.Parts_Big[common::kRightEyeCategory].Angle = -3000;
    state.Parts_Big[common::kLeftEyeCategory].Angle = 3000;
    const platform::Picture canvas = Compose();
    // The corners of a turned box are left out: the contour shows through them.
    EXPECT_EQ(At(canvas, 95, 130), ColourOf(7));
    // The outermost pixel of the left eye's box, mirroring column 95 of the right eye on a figure
    // 300 wide: 299 - 95 = 204.
    EXPECT_EQ(At(canvas, 204, 145), ColourOf(7));
    // The right eye's box starts at (95, 130), so its centre is (95 + 20, 130 + 8), which a turn
    // about the centre leaves in place.
    EXPECT_EQ(At(canvas, 115, 138), ColourOf(11)); // the centre stays
    EXPECT_TRUE(MatchesGolden(QStringLiteral("rotated_eyes"), canvas, kResampleTolerance));
}

TEST_F(CompositionFixture, FaceAdjustedPartsGrowAboutTheirCentre) {
    PartRecord& contour = Place(common::kContourCategory);
    // Half of each change goes to either side: 50 more in width moves the left edge from 70 to 45,
    // and 30 less in height moves the top from 50 to 65. The right edge is then 45 + 210 = 255 and
    // the bottom 65 + 170 = 235, so column 250 is inside and row 238 outside.
    contour.DeltaW = 50;
    contour.DeltaH = -30;
    const platform::Picture canvas = Compose();
    // Drawn 210 x 170 at (45, 65) instead of 160 x 200 at (70, 50).
    EXPECT_EQ(At(canvas, 50, 150), ColourOf(7));
    EXPECT_EQ(At(canvas, 250, 150), ColourOf(7));
    EXPECT_EQ(At(canvas, 42, 150), kWhite);
    EXPECT_EQ(At(canvas, 150, 62), kWhite);
    EXPECT_EQ(At(canvas, 150, 70), ColourOf(7));
    EXPECT_EQ(At(canvas, 150, 238), kWhite);
    EXPECT_TRUE(MatchesGolden(QStringLiteral("scaled_contour"), canvas, kResampleTolerance));
}

TEST_F(CompositionFixture, ResizedPartsGrowFromTheirPlaceWithTheOffset) {
    Place(common::kBalloonCategory);
    PartRecord& mouth = Place(common::kMouthCategory);
    mouth.X = 10;
    mouth.DeltaW = 30; // 60 -> 90 wide
    state.FigurePosMode = 2;
    const platform::Picture canvas = Compose();
    // The mouth keeps its left edge at 10 + 280 = 290 and grows to the right only, unlike the
    // contour. At 90 wide it covers offset 80 but not 95; the old width of 60 would miss both.
    EXPECT_EQ(At(canvas, 290 + 80, 220), ColourOf(13));
    EXPECT_EQ(At(canvas, 290 + 95, 220), kWhite);
    EXPECT_TRUE(MatchesGolden(QStringLiteral("scaled_mouth"), canvas, kResampleTolerance));
}

// A turned part turns within its box before it grows, so a resize does not move it: the eye's box
// (95, 130, 40 x 16) drawn 60 x 24 from its place keeps the eye about the drawn box's centre.
TEST_F(CompositionFixture, TurnedAndResizedPartsTurnAboutTheirBoxesThenGrow) {
    PlaceFace();
    PartRecord& eye = state.Parts_Big[common::kRightEyeCategory];
    eye.Angle = -500;
    eye.DeltaW = 20;
    eye.DeltaH = 8;
    const platform::Picture canvas = Compose();
    // The centre of the drawn box: 95 + 60 / 2 = 125 and 130 + 24 / 2 = 142. The two points after
    // it lie 5 pixels inside its left and right ends, 95 and 155.
    EXPECT_EQ(At(canvas, 125, 142), ColourOf(11));
    EXPECT_EQ(At(canvas, 100, 142), ColourOf(11));
    EXPECT_EQ(At(canvas, 150, 142), ColourOf(11));
    EXPECT_TRUE(MatchesGolden(QStringLiteral("rotated_scaled_eye"), canvas, kResampleTolerance));
}

TEST_F(CompositionFixture, UserImageTakesItsDrawingPlace) {
    PlaceAll({7, 13, 22});
    // At (100, 180) the image covers columns 100 to 219 and, from its height of 90, rows 180 to
    // 269. The mouth's pixel at (150, 220) is thus under both, and the drawing order alone decides
    // its colour.
    PlaceUserImage(3).X = 100;
    state.Parts_Big[common::kUserImageCategory].Y = 180;
    const platform::Picture under = Compose();
    EXPECT_EQ(At(under, 150, 220), ColourOf(13));
    EXPECT_TRUE(MatchesGolden(QStringLiteral("user_image_place_2"), under));

    // Moves the image behind the other parts in the drawing order, so it is drawn over the mouth.
    // Its place on the canvas does not change.
    frame::SetUserLayer(state, 22);
    const platform::Picture over = Compose();
    EXPECT_EQ(At(over, 150, 220), UserImages()[2].colour.rgb() & 0xFFFFFFu);
    EXPECT_TRUE(MatchesGolden(QStringLiteral("user_image_place_22"), over));
}

TEST_F(CompositionFixture, ResizedUserImageIsDrawnAtItsPlaceWithoutTheOffset) {
    Place(common::kBalloonCategory);
    PartRecord& user = PlaceUserImage(3);
    user.X = 10;
    user.Y = 10;
    user.DeltaW = 20;
    state.FigurePosMode = 2;
    const platform::Picture canvas = Compose();
    const QRgb colour = UserImages()[2].colour.rgb() & 0xFFFFFFu;
    EXPECT_EQ(At(canvas, 12, 50), colour);
    // The width is 120 + 20 = 140, so from X 10 the image fills columns 10 to 149. Column 148 is
    // still inside and 151 outside. With the offset of mode 2 it would start at 290 and miss both
    // points.
    EXPECT_EQ(At(canvas, 10 + 138, 50), colour);
    EXPECT_EQ(At(canvas, 10 + 141, 50), kWhite);
}

// Fault mended: a resized part's mask and picture were resampled apart and the picture laid with
// XOR, so its edge showed colours that neither the part nor what lies under it has. Grown
// (bilinear), shrunk (area averaging), turned, face-adjusted and the user image: every pixel is
// the part's colour or what the canvas shows there without the part.
TEST_F(CompositionFixture, ResizedPartsShowOnlyTheirColourOrWhatLiesUnder) {
    struct Case {
        const char* what;
        int c;
        int16_t deltaW, deltaH;
        int32_t angle;
    };
    const Case cases[] = {
        {"mouth widened", common::kMouthCategory, 60, 10, 0},
        {"mouth narrowed", common::kMouthCategory, -35, -7, 0},
        {"eye turned and widened", common::kRightEyeCategory, 17, 5, 2500},
        {"contour", common::kContourCategory, 37, -21, 0},
        {"user image", common::kUserImageCategory, -150, -83, 0},
    };
    for (const Case& test : cases) {
        state = {};
        frame::ResetLayerOrder(state);
        PlaceAll({3, 6, 7, 19});
        PartRecord& part = test.c == common::kUserImageCategory ? PlaceUserImage(1) : Place(test.c);
        // Puts the user image on top, where the face parts cannot cover it and hide its edge from
        // the check.
        frame::SetUserLayer(state, 22);
        part.X = platform::ToInt16(part.X + 40);
        part.Y = platform::ToInt16(part.Y + 50);
        part.DeltaW = test.deltaW;
        part.DeltaH = test.deltaH;
        part.Angle = test.angle;
        const QRgb colour = test.c == common::kUserImageCategory ? UserImages()[0].colour.rgb() & 0xFFFFFFu
                                                                 : ColourOf(test.c);
        const platform::Picture canvas = Compose();
        // A file number of 0 takes the part out of the portrait, so the second composition gives
        // the canvas as it is without it. The reference still points into the state, which both
        // compositions use.
        part.FileNo = 0;
        const platform::Picture under = Compose();
        int strays = 0;
        int coloured = 0;
        for (int y = 0; y < canvas.Height(); ++y) {
            for (int x = 0; x < canvas.Width(); ++x) {
                const QRgb shown = At(canvas, x, y);
                // Counts pixels that only the part can have coloured. Without this count a part
                // that was not drawn at all would pass with no strays.
                coloured += shown == colour && At(under, x, y) != colour;
                // A stray has neither the part's colour nor the one beneath. The comparison adds 1
                // when true and 0 when false.
                strays += shown != colour && shown != At(under, x, y);
            }
        }
        EXPECT_EQ(strays, 0) << test.what;
        EXPECT_GT(coloured, 100) << test.what;
    }
}

// Faults mended: neither of these portraits may keep what an earlier one left behind.
TEST_F(CompositionFixture, WithoutUserImageTheCanvasIsNeverWidenedByAnOldOne) {
    // Must be worked out anew for each portrait. With no user image placed it has to return to 0,
    // whatever it held before.
    state.UserImageCanvas = 2;
    Place(common::kContourCategory);
    const platform::Picture canvas = Compose();
    EXPECT_EQ(state.UserImageCanvas, 0);
    EXPECT_EQ(canvas.Width(), 300);
    EXPECT_EQ(canvas.Height(), 300);
}

TEST_F(CompositionFixture, PartsWithAnEmptyBoxAreSkipped) {
    PlaceAll({7, 13});
    const platform::Picture expected = Compose();
    // One of the two gets an angle below and the other a resize, so both ways of drawing meet a
    // box of width 0. The beard's change would even give a drawn width of 0 + 10, yet the box
    // itself decides.
    for (int c : {11, 16}) {
        Place(c);
        state.Parts_Big[c].Width = 0;
    }
    state.Parts_Big[common::kRightEyeCategory].Angle = 1000;
    state.Parts_Big[common::kBeardCategory].DeltaW = 10;
    EXPECT_EQ(Compose().pixels(), expected.pixels());
    // The file number is noted even though nothing of the part was drawn.
    EXPECT_EQ(state.Cur_FileNo[16], 1601);
}

TEST_F(CompositionFixture, AMissingPictureStopsTheCompositionWithItsCode) {
    PlaceAll({7, 13});
    // Takes away the mouth's main picture while its record still asks for it. ComposePortrait is
    // then called directly, because Compose expects kImagingOk and would fail the test.
    pictures.Part_Lead[frame::MainIndex(13)] = {};
    const frame::CompositionResult result = frame::ComposePortrait(state, pictures, base);
    EXPECT_NE(result.error, platform::kImagingOk);
}

// The composition window redraws with the layers and threads of earlier compositions; each redraw
// must give what a composition from scratch gives, whatever changed in between.
TEST_F(CompositionFixture, RedrawsTakingOverEarlierLayersMatchFreshCompositions) {
    PlaceFace();
    PlaceAll({1, 16});
    state.Parts_Big[common::kRightEyeCategory].Angle = 1500;
    state.Parts_Big[common::kLeftEyeCategory].Angle = -1500;
    state.Parts_Big[common::kContourCategory].DeltaW = 20;
    state.Parts_Big[common::kBeardCategory].DeltaH = 8;
    state.Parts_Big[common::kBeardCategory].Angle = 700;
    // The reuse below keeps a pointer to these layers, so they have to outlive each pass. They
    // carry over from one pass to the next and must not be cleared in between.
    frame::PreparedLayers layers;
    const frame::CompositionReuse reuse{platform::Threads{.count = 3, .workPerThread = 1}, &layers};
    // The changes add up, as each starts from the state the last one left. The first changes
    // nothing and serves to fill the layers. Inverting the eye's pixels alters the picture but not
    // its record, so comparing records alone would miss it. The last returns the contour to its
    // first width, 20, after 24.
    const std::vector<std::function<void()>> changes = {
        [] {},
        [&] { state.Parts_Big[common::kRightEyeCategory].Angle = 1600; },
        [&] { state.Parts_Big[common::kContourCategory].DeltaW = 24; },
        [&] { state.Parts_Big[common::kBeardCategory].Angle = 0; },
        [&] { state.Parts_Big[common::kLeftEyeCategory].StdX += 2; },
        [&] { pictures.Part_Lead[frame::MainIndex(11)].pixels().invertPixels(); },
        [&] { state.Parts_Big[common::kContourCategory].DeltaW = 20; },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        changes[i]();
        // Copied before composing, because ComposePortrait writes into the state it is given. Both
        // compositions must start from the same values.
        frame::PortraitState fresh = state;
        const frame::CompositionResult reused = frame::ComposePortrait(state, pictures, base, reuse);
        const frame::CompositionResult expected = frame::ComposePortrait(fresh, pictures, base);
        ASSERT_EQ(reused.error, platform::kImagingOk);
        EXPECT_EQ(reused.canvas.pixels(), expected.canvas.pixels());
    }
}

} // namespace
