/*
 * Drives the canvas selection with simulated mouse events and checks picking, dragging, resizing,
 * popups and the part commands. A click picks a part, and only then does a second press start a
 * drag or, on an edge, a resize; releasing the button writes the result into the portrait's state
 * and composes. A composition ends the selection, so the tests pick again before each further
 * command. The last test calls the drag image builder on its own.
 */
#include "compose/ui/CanvasSelection.h"
#include "../../canvas/CanvasFixture.h"
#include "common/Category.h"
#include "compose/DragImage.h"
#include "frame/state/LayerOrder.h"
#include "platform/ui/ImageControl.h"
#include "support/FakeCanvasHost.h"

#include <gtest/gtest.h>

using namespace compose;
using platform::ImageControl;

namespace {

// The mouse handlers and FloatLeft count 15 units to a pixel, so pixel 140 is passed as 2100. The
// frame and the rubber band are read in plain pixels.
constexpr double kT = 15;
// Has no alpha byte, so pixels are masked with 0xFFFFFF before they are compared with it.
constexpr QRgb kRed = 0xFF0000u;

// A 300 x 300 portrait with a red mouth at (100, 200), 60 x 30.
class CanvasSelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame::ResetLayerOrder(state);
        state.CanvasWidth = 300;
        state.CanvasHeight = 300;
        PutPart(state, pictures, common::kMouthCategory, 100, 200, 60, 30);
        // The same size as the portrait, so a canvas pixel is a portrait pixel and the tests can
        // use one set of coordinates.
        canvas.resize(300, 300);
        canvas.SetBitmap(WhiteBase());
        model.EndSelectionOnComposition(selection);
        // The drag image depends on this picture; AFailedDragImagePicksNothing empties it to force
        // the failure.
        host.base = WhiteBase();
    }

    void Down(int button, double px, double py) {
        selection.Lead_view_MouseDown(button, 0, px * kT, py * kT);
    }
    // Takes the buttons held during the move, 0 for mere hovering, whereas Down and Up take the
    // button that changes.
    void Move(int buttons, double px, double py) {
        selection.Lead_view_MouseMove(buttons, 0, px * kT, py * kT);
    }
    void Up(int button, double px, double py) { selection.Lead_view_MouseUp(button, 0, px * kT, py * kT); }
    void Click(int button, double px, double py) {
        Down(button, px, py);
        Up(button, px, py);
    }
    void PickMouth() {
        // The middle of the mouth, which spans 100 to 160 across and 200 to 230 down, well away
        // from the edges that resize.
        Click(ImageControl::kLeftButton, 130, 215);
        ASSERT_EQ(selection.SelectedCategory, common::kMouthCategory);
    }

    CanvasSession model;
    frame::PortraitState& state = model.state;
    frame::PartPictures& pictures = model.pictures;
    ImageControl canvas;
    FakeCanvasHost host;
    CanvasSelection selection{canvas, model.session, host};
    static constexpr int kLeft = ImageControl::kLeftButton;
    static constexpr int kRight = ImageControl::kRightButton;
};

TEST_F(CanvasSelectionTest, AClickPicksAndFramesThePartWithoutMovingIt) {
    PickMouth();
    EXPECT_TRUE(selection.PartSelected);
    EXPECT_TRUE(canvas.HasRgn());
    // Style 2 frames a picked part; a running resize switches it to 0.
    EXPECT_EQ(canvas.RgnFrameStyle(), 2);
    EXPECT_EQ(QRectF(canvas.RgnLeft(), canvas.RgnTop(), canvas.RgnWidth(), canvas.RgnHeight()),
              QRectF(100, 200, 60, 30));
    // Picking changes only the selection, so nothing is composed and the part stays put.
    EXPECT_EQ(model.compositions.Count(), 0);
    EXPECT_EQ(state.Parts_Big[common::kMouthCategory].X, 100);

    Click(kLeft, 20, 20); // anywhere else drops it and picks nothing
    EXPECT_FALSE(selection.PartSelected);
    EXPECT_EQ(selection.SelectedCategory, 0);
    EXPECT_FALSE(canvas.HasRgn());
    EXPECT_EQ(host.stamps, 1);
}

TEST_F(CanvasSelectionTest, ADragMovesThePartByThePointersTravel) {
    PickMouth();
    // The part is already picked, so this press starts the drag; until the release the flag for
    // dragging replaces the one for selected.
    Down(kLeft, 130, 215);
    EXPECT_TRUE(selection.PartDragging);
    EXPECT_FALSE(selection.PartSelected);
    ASSERT_TRUE(canvas.FloatVisible());
    EXPECT_EQ(canvas.FloatBitmap().Width(), 60);
    // The middle of the 60 x 30 piece, to show that it carries the part's picture.
    EXPECT_EQ(canvas.FloatBitmap().pixels().pixel(30, 15) & 0xFFFFFFu, kRed);

    Move(kLeft, 140, 220);
    // The piece started at 100 and the pointer went from 130 to 140, which gives 110.
    EXPECT_DOUBLE_EQ(canvas.FloatLeft(), 110 * kT);
    Move(kLeft, 10, 10);   // outside the piece: it waits
    Move(kLeft, 150, 225); // inside again: the whole travel since it last moved
    Up(kLeft, 150, 225);

    // The pointer travelled from (130, 215) to (150, 225), so 100 + 20 and 200 + 10. The move
    // outside the piece added nothing, and no travel was lost by it.
    EXPECT_EQ(state.Parts_Big[common::kMouthCategory].X, 120);
    EXPECT_EQ(state.Parts_Big[common::kMouthCategory].Y, 210);
    // The small portrait is kept in step at a third of the big one: 120 / 3 = 40 and 210 / 3 = 70.
    EXPECT_EQ(state.Parts_Small[common::kMouthCategory].X, 40);
    EXPECT_EQ(state.Parts_Small[common::kMouthCategory].Y, 70);
    EXPECT_EQ(model.compositions.Count(), 1);
    EXPECT_FALSE(selection.PartDragging);
    EXPECT_EQ(selection.SelectedCategory, 0); // no longer picked
    EXPECT_EQ(canvas.ScaleMode(), ImageControl::kScalePixels);
    EXPECT_FALSE(canvas.FloatVisible());
}

TEST_F(CanvasSelectionTest, DraggingTheRightEdgeWidensThePart) {
    PickMouth();
    // Hovering comes first, because it sets the resize shape for the press that follows. The right
    // edge lies at 100 + 60 = 160.
    Move(0, 160, 215);
    EXPECT_EQ(selection.Pointer(), kPointerHorizontal);
    Down(kLeft, 160, 215);
    EXPECT_TRUE(selection.ResizeActive);
    EXPECT_TRUE(canvas.RubVisible());
    EXPECT_EQ(canvas.RgnFrameStyle(), 0);
    Move(kLeft, 180, 240); // the horizontal shape keeps the height
    EXPECT_EQ(QRectF(canvas.RubLeft(), canvas.RubTop(), canvas.RubWidth(), canvas.RubHeight()),
              QRectF(100, 200, 80, 30));
    Up(kLeft, 180, 240);
    EXPECT_EQ(state.Parts_Big[common::kMouthCategory].X, 100);
    // A resize is stored as a difference from the part's own width: 180 - 160 = 20. The pointer
    // also went 25 down, but this shape ignores it.
    EXPECT_EQ(state.Parts_Big[common::kMouthCategory].DeltaW, 20);
    EXPECT_EQ(state.Parts_Big[common::kMouthCategory].DeltaH, 0);
    EXPECT_EQ(model.compositions.Count(), 1);
    EXPECT_FALSE(selection.ResizeActive);
    EXPECT_FALSE(canvas.RubVisible());
}

TEST_F(CanvasSelectionTest, TheLeftEdgeDraggedPastTheRightLeavesATenPixelPart) {
    PickMouth();
    Move(0, 100, 215);
    Down(kLeft, 100, 215);
    Move(kLeft, 200, 215);
    // The moving left edge stops at the fixed right edge, 160, although the pointer goes on to
    // 200, so the band shrinks to nothing.
    EXPECT_DOUBLE_EQ(canvas.RubLeft(), 160);
    EXPECT_DOUBLE_EQ(canvas.RubWidth(), 0);
    Up(kLeft, 200, 215);
    // The release turns the empty band into the smallest allowed width, 10, starting at the edge
    // where the band stopped.
    EXPECT_EQ(state.Parts_Big[common::kMouthCategory].X, 160);
    EXPECT_EQ(state.Parts_Big[common::kMouthCategory].Width + state.Parts_Big[common::kMouthCategory].DeltaW,
              10);
}

TEST_F(CanvasSelectionTest, TheCornerResizesBothWays) {
    PickMouth();
    // The bottom right corner, 100 + 60 and 200 + 30, where both edges move: 190 - 160 widens by
    // 30 and 250 - 230 heightens by 20.
    Move(0, 160, 230);
    EXPECT_EQ(selection.Pointer(), kPointerFalling);
    Down(kLeft, 160, 230);
    Move(kLeft, 190, 250);
    Up(kLeft, 190, 250);
    EXPECT_EQ(state.Parts_Big[common::kMouthCategory].DeltaW, 30);
    EXPECT_EQ(state.Parts_Big[common::kMouthCategory].DeltaH, 20);
}

TEST_F(CanvasSelectionTest, TheRightButtonOpensThePopupOfWhereItLands) {
    Click(kRight, 130, 215); // nothing picked: the empty-spot popup, even over a part
    EXPECT_EQ(host.emptySpotPopups, 1);
    EXPECT_FALSE(selection.PartSelected);

    PickMouth();
    // The part must stay picked while its popup is open, since the popup's commands act on the
    // picked part.
    Click(kRight, 130, 215);
    EXPECT_EQ(host.partPopups, 1);
    EXPECT_TRUE(selection.PartSelected);
    EXPECT_EQ(canvas.ScaleMode(), ImageControl::kScalePixels);

    Click(kRight, 20, 20); // outside the frame: dropped, then the empty-spot popup
    EXPECT_FALSE(selection.PartSelected);
    EXPECT_FALSE(canvas.HasRgn());
    EXPECT_EQ(host.emptySpotPopups, 2);
    EXPECT_EQ(host.partPopups, 1);
}

TEST_F(CanvasSelectionTest, PartPopupCommandsActOnThePickedPartAndCompose) {
    // Moved and widened directly in the state, the mouth now spans 150 to 220, so the click below
    // goes to 180 rather than PickMouth's 130.
    state.Parts_Big[common::kMouthCategory].X = 150;
    state.Parts_Big[common::kMouthCategory].DeltaW = 10;
    Click(kLeft, 180, 215);
    ASSERT_EQ(selection.SelectedCategory, common::kMouthCategory);
    selection.menuPStan_Click();
    EXPECT_EQ(state.Parts_Big[common::kMouthCategory].X, 100);
    // Restoring the standard place leaves the size alone; that has a command of its own, tested
    // next.
    EXPECT_EQ(state.Parts_Big[common::kMouthCategory].DeltaW, 10);
    EXPECT_EQ(model.compositions.Count(), 1);
    EXPECT_EQ(selection.SelectedCategory, 0);
    EXPECT_FALSE(canvas.HasRgn());

    // The command's composition dropped the selection, so the part has to be picked again.
    PickMouth();
    selection.menuPSStan_Click();
    EXPECT_EQ(state.Parts_Big[common::kMouthCategory].DeltaW, 0);

    PickMouth();
    // Set beforehand so that the test can see deletion clear this entry as well as the part's
    // record.
    state.Cur_FileNo[13] = 1;
    selection.menuPDelete_Click();
    EXPECT_EQ(state.Parts_Big[common::kMouthCategory].FileNo, 0);
    EXPECT_EQ(state.Cur_FileNo[13], 0);
    EXPECT_EQ(model.compositions.Count(), 3);
}

TEST_F(CanvasSelectionTest, ACompositionEndsTheSelectionAndItsResizeShape) {
    PickMouth();
    Move(0, 160, 215);
    ASSERT_EQ(selection.Pointer(), kPointerHorizontal);
    // Must reset the resize shape along with the frame, as the press below lands exactly where the
    // edge was.
    selection.EndCanvasSelection();
    EXPECT_FALSE(selection.PartSelected);
    EXPECT_EQ(selection.SelectedCategory, 0);
    EXPECT_EQ(selection.Pointer(), kPointerDefault);
    EXPECT_FALSE(canvas.HasRgn());
    Down(kLeft, 160, 215); // the frame is gone: no resize starts
    EXPECT_FALSE(selection.ResizeActive);
}

TEST_F(CanvasSelectionTest, AFailedDragImagePicksNothing) {
    // With an empty base no drag image can be built; the click must then leave no half-made
    // selection, neither category nor flag nor frame.
    host.base = platform::Picture();
    Click(kLeft, 130, 215);
    EXPECT_TRUE(host.error);
    EXPECT_EQ(selection.SelectedCategory, 0);
    EXPECT_FALSE(selection.PartSelected);
    EXPECT_FALSE(canvas.HasRgn());
}

TEST(DragImage, ShowsThePartAtItsDrawnSize) {
    frame::PortraitState state;
    frame::PartPictures pictures;
    PutPart(state, pictures, common::kMouthCategory, 100, 200, 60, 30);
    // The drawn width is Width + DeltaW, 60 + 60 = 120, while the height stays 30.
    state.Parts_Big[common::kMouthCategory].DeltaW = 60;
    platform::Picture image;
    ASSERT_EQ(BuildDragImage(13, state.Parts_Big, pictures.Part_Lead, WhiteBase(), image),
              platform::kImagingOk);
    EXPECT_EQ(image.Width(), 120);
    EXPECT_EQ(image.Height(), 30);
    // Column 110 lies beyond the original 60, so red here shows that the picture was stretched and
    // not merely given more room.
    EXPECT_EQ(image.pixels().pixel(110, 15) & 0xFFFFFFu, kRed);

    // Builds into the same image again, so its size must follow the new part and keep nothing of
    // the 120 x 30 before.
    PutPart(state, pictures, common::kBalloonCategory, 150, 10, 100, 80, Qt::blue);
    ASSERT_EQ(BuildDragImage(22, state.Parts_Big, pictures.Part_Lead, WhiteBase(), image),
              platform::kImagingOk);
    EXPECT_EQ(image.Width(), 100);
    EXPECT_EQ(image.Height(), 80);
    EXPECT_EQ(image.pixels().pixel(50, 40) & 0xFFFFFFu, 0x0000FFu);
}

} // namespace
