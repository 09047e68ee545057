/*
 * Tests the arithmetic between the pointer and the part records on the canvas: which part a click
 * picks, which edge the pointer is over, how a rubber band follows it, and what a finished move or
 * resize writes. Each test builds a fresh state from a canvas and simple boxes, mostly the mouth
 * at (100, 200) with 60 x 30. Clicks, frames and moves are given in twips, while part records and
 * resize bands are in pixels. On a wide canvas the figure's parts are drawn shifted, so the tests
 * expect that shift to be added when picking and taken off when storing.
 */
#include "compose/CanvasGeometry.h"
#include "common/Category.h"
#include "frame/composition/CanvasEdits.h"

#include <gtest/gtest.h>

using namespace compose;
using frame::CommitMove;
using frame::CommitResize;

namespace {

constexpr double kT = 15; // twips per pixel

// The place equals the standard place and there is no size change, so the part is drawn exactly in
// this box. The file number 1 marks the category as holding a part.
frame::PartRecord Box(int x, int y, int width, int height) {
    frame::PartRecord part;
    part.FileNo = 1;
    part.X = part.StdX = static_cast<int16_t>(x);
    part.Y = part.StdY = static_cast<int16_t>(y);
    part.Width = static_cast<int16_t>(width);
    part.Height = static_cast<int16_t>(height);
    return part;
}

// A canvas size with the figure's display position: mode 1 is the centre, 2 the right and 3 a
// custom offset. The cases give the steps only with mode 3, where a step is 20 pixels across and
// 10 down.
struct Canvas {
    int width;
    int height;
    int mode;
    int stepX = 0;
    int stepY = 0;
};

const Canvas kSquare{300, 300, 0};
const Canvas kWideCentre{575, 395, 1};

frame::PortraitState StateOn(const Canvas& canvas) {
    frame::PortraitState state;
    state.CanvasWidth = static_cast<int16_t>(canvas.width);
    state.CanvasHeight = static_cast<int16_t>(canvas.height);
    state.FigurePosMode = static_cast<int16_t>(canvas.mode);
    state.FigureStepX = static_cast<int16_t>(canvas.stepX);
    state.FigureStepY = static_cast<int16_t>(canvas.stepY);
    return state;
}

} // namespace

TEST(CanvasCategories, OnlyTheMovablePartsAreDraggedAndAllButTheBalloonResized) {
    for (int c = 1; c <= common::kCategoryCount; ++c) {
        const bool draggable = c == common::kUserImageCategory ||
                               (c >= common::kRightBrowCategory && c <= common::kGlassesCategory) ||
                               c == common::kHatCategory || c == common::kBalloonCategory;
        EXPECT_EQ(IsDraggableCategory(c), draggable) << c;
        // Category 22, the speech balloon, is the one exception: it can be dragged but not
        // resized.
        EXPECT_EQ(IsResizableCategory(c), draggable && c != 22) << c;
    }
}

struct HitCase {
    const char* what;
    Canvas canvas;
    int px; // click in canvas pixels
    int py;
    // The category that is picked, or 0 when nothing draggable lies under the click.
    int expected;
};

class PartAtTest : public ::testing::TestWithParam<HitCase> {};

// A user image in the corner, a contour (never picked) under a mouth, glasses over the
// mouth's left end, and a speech balloon on the right.
TEST_P(PartAtTest, PicksTheTopmostDraggablePartUnderTheClick) {
    const HitCase& hit = GetParam();
    frame::PortraitState state = StateOn(hit.canvas);
    state.Parts_Big[common::kUserImageCategory] = Box(0, 0, 80, 80);
    state.Parts_Big[common::kContourCategory] = Box(50, 50, 200, 250);
    state.Parts_Big[common::kMouthCategory] = Box(100, 200, 60, 30);
    state.Parts_Big[common::kGlassesCategory] = Box(90, 190, 30, 20);
    // The balloon starts at x 400, beyond the right edge of the 300-pixel canvases, so it is
    // placed on the wide ones only.
    if (hit.canvas.width == 575) {
        state.Parts_Big[common::kBalloonCategory] = Box(400, 10, 100, 80);
    }
    const QSizeF canvasTwips(hit.canvas.width * kT, hit.canvas.height * kT);
    EXPECT_EQ(PartAt(state, canvasTwips, QPointF(hit.px * kT, hit.py * kT)), hit.expected) << hit.what;
}

// In mode 1 the mouth moves 140 pixels right and spans 240 to 300, so x 241 hits and its own place
// at 140 is empty. In mode 3 the steps -3 and 2 shift it by -60 and 20 to (40, 220), which takes
// in (50, 235). A box's left edge does not belong to it: x 100 misses and 101 hits.
INSTANTIATE_TEST_SUITE_P(
    Cases, PartAtTest,
    ::testing::Values(HitCase{"mouth over the contour", kSquare, 140, 220, 13},
                      HitCase{"contour alone", kSquare, 200, 100, 0},
                      HitCase{"glasses over the mouth", kSquare, 110, 205, 18},
                      HitCase{"user image", kSquare, 60, 60, 2},
                      HitCase{"on the mouth's left edge", kSquare, 100, 215, 0},
                      HitCase{"just inside the mouth's left edge", kSquare, 101, 215, 13},
                      HitCase{"narrow canvas ignores the figure mode", Canvas{300, 395, 1}, 140, 220, 13},
                      HitCase{"centre: the mouth is shifted", kWideCentre, 241, 215, 13},
                      HitCase{"centre: the mouth's own place is empty", kWideCentre, 140, 220, 0},
                      HitCase{"centre: the user image stays", kWideCentre, 60, 60, 2},
                      HitCase{"right: the balloon stays", Canvas{575, 395, 2}, 450, 50, 22},
                      HitCase{"other: custom offset", Canvas{575, 395, 3, -3, 2}, 50, 235, 13}));

TEST(PartAt, IgnoresCategoriesWithoutAPart) {
    frame::PortraitState state = StateOn(kSquare);
    state.Parts_Big[common::kMouthCategory] = Box(100, 200, 60, 30);
    // The box stays in the record and the click falls in its middle, so the file number 0 alone
    // must keep it from being picked.
    state.Parts_Big[common::kMouthCategory].FileNo = 0;
    EXPECT_EQ(PartAt(state, QSizeF(300 * kT, 300 * kT), QPointF(130 * kT, 215 * kT)), 0);
}

TEST(PartAt, UsesTheDrawnSize) {
    frame::PortraitState state = StateOn(kSquare);
    state.Parts_Big[common::kMouthCategory] = Box(100, 200, 60, 30);
    // The size change counts: 60 + 40 makes the mouth reach from 100 to 200, so x 190 hits,
    // although the stored width ends at 160.
    state.Parts_Big[common::kMouthCategory].DeltaW = 40;
    EXPECT_EQ(PartAt(state, QSizeF(300 * kT, 300 * kT), QPointF(190 * kT, 215 * kT)), 13);
}

// A pointer position in twips with the expected shape and edges. A true leadingX means the left
// edge and a true leadingY the top; false stands for the right or bottom edge, or for a value left
// as it was passed in.
struct HoverCase {
    double x;
    double y;
    int pointer;
    bool leadingX;
    bool leadingY;
};

// Frame from (1500, 3000), 900 x 450 twips; the edges start as (false, false).
TEST(HoverTest, ShowsTheShapeOfTheEdgeOrCornerWithin30Twips) {
    const QRectF frame(1500, 3000, 900, 450);
    // The frame's right edge is at 2400 and its bottom at 3450. The limit of 30 is included: 1470
    // is 30 left of the frame and still counts, 1469 is 31 away and does not. Corners on the same
    // diagonal share a shape, so only the edges tell top left from bottom right.
    const HoverCase cases[] = {
        {1470, 3225, kPointerHorizontal, true, false}, {1469, 3225, kPointerDefault, false, false},
        {1500, 3000, kPointerFalling, true, true},     {1500, 3450, kPointerRising, true, false},
        {1900, 2970, kPointerVertical, false, true},   {1900, 3480, kPointerVertical, false, false},
        {2400, 3000, kPointerRising, false, true},     {2430, 3225, kPointerHorizontal, false, false},
        {2400, 3450, kPointerFalling, false, false},   {1900, 3225, kPointerDefault, false, false},
    };
    for (const HoverCase& c : cases) {
        const Hover hover = HoverTest(frame, QPointF(c.x, c.y), ResizeEdges{});
        EXPECT_EQ(hover.pointer, c.pointer) << c.x << "," << c.y;
        EXPECT_EQ(hover.edges.leadingX, c.leadingX) << c.x << "," << c.y;
        EXPECT_EQ(hover.edges.leadingY, c.leadingY) << c.x << "," << c.y;
    }
}

TEST(HoverTest, OnANarrowFrameTheRightEdgeWins) {
    // The frame ends at 1545, so x 1530 is within 30 of both sides: 30 from the left and 15 from
    // the right. Passing in true for both edges shows which one the call changes.
    const Hover hover = HoverTest(QRectF(1500, 3000, 45, 450), QPointF(1530, 3225), ResizeEdges{true, true});
    EXPECT_EQ(hover.pointer, kPointerHorizontal);
    EXPECT_FALSE(hover.edges.leadingX);
    EXPECT_TRUE(hover.edges.leadingY); // nothing said about the vertical edge
}

// One axis of a band from 100 to 160. Dragging the leading edge holds 160 still: the pointer at 90
// gives position 90 and size 70, while at 170 the edge stops at 160 with size 0. Dragging the
// other edge holds 100, so a pointer at 90 also ends at size 0.
TEST(Rub_Ctl, MovesOneEdgeAndNeverTurnsInsideOut) {
    struct {
        bool leading;
        double pointer;
        double position;
        double size;
    } const cases[] = {
        {true, 90, 90, 70},    {true, 160, 160, 0},  {true, 170, 160, 0},
        {false, 170, 100, 70}, {false, 100, 100, 0}, {false, 90, 100, 0},
    };
    for (const auto& c : cases) {
        const BandAxis axis = Rub_Ctl(c.leading, 100, 60, c.pointer);
        EXPECT_DOUBLE_EQ(axis.position, c.position) << c.leading << " " << c.pointer;
        EXPECT_DOUBLE_EQ(axis.size, c.size) << c.leading << " " << c.pointer;
    }
}

// Two steps with different rounding: first to whole twips, halves to even, then a division by 15
// that drops the fraction. So 29.5 becomes 30 and gives 2, while 28.5 becomes 28 and gives 1. For
// -20 the quotient is cut to -1, where rounding down would give -2.
TEST(BandTwipsToPixels, RoundsTheTwipsThenTruncatesTheQuotient) {
    EXPECT_EQ(BandTwipsToPixels(22), 1);
    EXPECT_EQ(BandTwipsToPixels(29.5), 2); // 30 twips
    EXPECT_EQ(BandTwipsToPixels(28.5), 1); // 28 twips: halves go to even
    EXPECT_EQ(BandTwipsToPixels(14.4), 0);
    EXPECT_EQ(BandTwipsToPixels(-20), -1); // toward zero
}

// The band is in canvas pixels as drawn, with the figure's shift still in it. The numbers after it
// are the expected place and the change against the stored size, not the new size.
struct ResizeCase {
    const char* what;
    Canvas canvas;
    int c;
    QRectF band;
    int x, y, deltaW, deltaH;
};

class CommitResizeTest : public ::testing::TestWithParam<ResizeCase> {};

// The mouth (and the user image) start at (100, 200), 60 x 30.
TEST_P(CommitResizeTest, WritesPlaceAndSizeChange) {
    const ResizeCase& r = GetParam();
    frame::PortraitState state = StateOn(r.canvas);
    state.Parts_Big[r.c] = Box(100, 200, 60, 30);
    CommitResize(state, r.c, r.band);
    const frame::PartRecord& part = state.Parts_Big[r.c];
    EXPECT_EQ(part.X, r.x) << r.what;
    EXPECT_EQ(part.Y, r.y) << r.what;
    EXPECT_EQ(part.DeltaW, r.deltaW) << r.what;
    EXPECT_EQ(part.DeltaH, r.deltaH) << r.what;
    // The small record gets a third of the already rounded place. In the case with halves, 10.5 is
    // stored as 10 and gives 3; a third of 10.5 itself would round to 4.
    EXPECT_EQ(state.Parts_Small[r.c].X, qRound(r.x / 3.0)) << r.what;
    EXPECT_EQ(state.Parts_Small[r.c].Y, qRound(r.y / 3.0)) << r.what;
    // The size change belongs to the big record only; the small one keeps 0.
    EXPECT_EQ(state.Parts_Small[r.c].DeltaW, 0) << r.what;
}

// The shift comes off the band's place: 250 - 140 and 390 - 280 both give 110, and steps of 2 and
// -1 turn (150, 190) into (110, 200). The user image is not shifted, so its 250 stays. A band of
// 600 x 400 is cut down to 569 x 395, stored as changes of 509 and 365. A band of 0 x 5 is raised
// to 10 x 10, hence -50 and -20.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommitResizeTest,
    ::testing::Values(
        ResizeCase{"grown", kSquare, 13, QRectF(110, 195, 80, 40), 110, 195, 20, 10},
        ResizeCase{"halves to even", kSquare, 13, QRectF(10.5, 11.5, 60.5, 30), 10, 12, 0, 0},
        ResizeCase{"centre takes 140 off", kWideCentre, 13, QRectF(250, 200, 60, 30), 110, 200, 0, 0},
        ResizeCase{"right takes 280 off", Canvas{575, 395, 2}, 13, QRectF(390, 200, 60, 30), 110, 200, 0, 0},
        ResizeCase{"other takes the steps off", Canvas{575, 395, 3, 2, -1}, 13, QRectF(150, 190, 60, 30), 110,
                   200, 0, 0},
        ResizeCase{"user image keeps its place", kWideCentre, 2, QRectF(250, 200, 60, 30), 250, 200, 0, 0},
        ResizeCase{"wider than the canvas", kWideCentre, 13, QRectF(0, 0, 600, 400), -140, 0, 509, 365},
        ResizeCase{"at least 10 pixels", kSquare, 13, QRectF(160, 200, 0, 5), 160, 200, -50, -20}));

TEST(CommitResize, TheSpeechBalloonIsNeverResized) {
    frame::PortraitState state = StateOn(kWideCentre);
    state.Parts_Big[common::kBalloonCategory] = Box(400, 10, 100, 80);
    const frame::PartRecord before = state.Parts_Big[common::kBalloonCategory];
    CommitResize(state, 22, QRectF(300, 0, 200, 200));
    EXPECT_EQ(state.Parts_Big[common::kBalloonCategory], before);
    // The small record was never filled, so equality with a default one shows that nothing was
    // written there either.
    EXPECT_EQ(state.Parts_Small[common::kBalloonCategory], frame::PartRecord{});
}

TEST(CommitMove, TakesTheFloatingPiecesPlaceLessTheOffset) {
    frame::PortraitState state = StateOn(kSquare);
    state.Parts_Big[common::kMouthCategory] = Box(100, 200, 60, 30);
    // The last argument is the twips per pixel in each direction: 1650 / 15 gives 110 and 3075 /
    // 15 gives 205. The square canvas has no shift to take off. The small place is a third,
    // rounded: 37 and 68.
    CommitMove(state, 13, QPointF(1650, 3075), QPointF(kT, kT));
    EXPECT_EQ(state.Parts_Big[common::kMouthCategory].X, 110);
    EXPECT_EQ(state.Parts_Big[common::kMouthCategory].Y, 205);
    EXPECT_EQ(state.Parts_Small[common::kMouthCategory].X, 37);
    EXPECT_EQ(state.Parts_Small[common::kMouthCategory].Y, 68);

    // Halves go to the even neighbour, so 100.5 becomes 100 but 101.5 becomes 102, and 102 / 3
    // gives the small 34.
    CommitMove(state, 13, QPointF(1507.5, 1522.5), QPointF(kT, kT)); // 100.5 and 101.5 pixels
    EXPECT_EQ(state.Parts_Big[common::kMouthCategory].X, 100);
    EXPECT_EQ(state.Parts_Big[common::kMouthCategory].Y, 102);
    EXPECT_EQ(state.Parts_Small[common::kMouthCategory].Y, 34);

    // A fresh state on the wide canvas: the piece lies at pixel 250, and the centre shift of 140
    // comes off before storing.
    state = StateOn(kWideCentre);
    state.Parts_Big[common::kMouthCategory] = Box(100, 200, 60, 30);
    CommitMove(state, 13, QPointF(250 * kT, 200 * kT), QPointF(kT, kT));
    EXPECT_EQ(state.Parts_Big[common::kMouthCategory].X, 110);
}
