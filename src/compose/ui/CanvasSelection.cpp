/*
 * Turns presses, moves and releases on the canvas into edits of one part. The press chooses a mode
 * from pointer_, PartSelected and the point hit; moves then change only the rubber band or the
 * floating piece on screen, and the release hands the result to the session as a single command.
 * The canvas region is the picked part's frame, kept in canvas pixels while mouse positions come
 * in twips, so the code converts between the two and switches the scale mode around that work.
 * EndCanvasSelection brings any of these modes back to the idle state.
 */
#include "compose/ui/CanvasSelection.h"

#include "compose/CanvasPopupItems.h"
#include "compose/DragImage.h"
#include "compose/ui/CanvasHost.h"
#include "frame/session/SessionModel.h"
#include "platform/system/Twips.h"
#include "platform/ui/ImageControl.h"

namespace compose {

namespace {

using platform::ImageControl;

constexpr double kTwips = platform::kTwipsPerPixel;

// Qt names diagonals by slash: SizeBDiagCursor runs from bottom left to top right, SizeFDiagCursor
// from top left to bottom right. An unlisted pointer value gives the arrow.
Qt::CursorShape CursorOf(int pointer) {
    switch (pointer) {
    case kPointerRising:
        return Qt::SizeBDiagCursor;
    case kPointerVertical:
        return Qt::SizeVerCursor;
    case kPointerFalling:
        return Qt::SizeFDiagCursor;
    case kPointerHorizontal:
        return Qt::SizeHorCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

// Keeps references only, so the canvas, the session and the host must outlive this object.
CanvasSelection::CanvasSelection(platform::ImageControl& canvas, frame::SessionModel& session,
                                 CanvasHost& host)
    : canvas_(canvas), session_(session), host_(host) {}

// The pointer shape left by the last move is tested first, so a press on an edge or corner resizes
// and does not reach the tests for picking or dragging. Picking and dragging take two presses: the
// first only frames the part, the next one inside the frame drags it.
void CanvasSelection::Lead_view_MouseDown(int button, int, double x, double y) {
    if (pointer_ != kPointerDefault) {
        StartResize();
    } else if (!PartSelected) {
        // A right press with no part picked does nothing here; its release opens the empty-spot
        // popup.
        if (button == ImageControl::kLeftButton) {
            click_ = QPointF(x, y);
            SelectPartAt();
            // SelectPartAt has no return value; a category other than 0 is how it reports a pick.
            if (SelectedCategory != 0) {
                PartSelected = true;
            }
        }
    } else {
        PressOnPickedPart(button, x, y);
    }
}

// Finds the part under click_, builds its drag image and then frames it. The image comes before
// the frame, so a failure is reported with no frame drawn and no category set.
void CanvasSelection::SelectPartAt() {
    const frame::PortraitState& portrait = session_.Portrait();
    // click_ is in twips, so the canvas size for the hit test must be read in twips too; pixels
    // are restored straight afterwards.
    canvas_.SetScaleMode(ImageControl::kScaleTwips);
    const int c = PartAt(portrait, QSizeF(canvas_.ScaleWidth(), canvas_.ScaleHeight()), click_);
    canvas_.SetScaleMode(ImageControl::kScalePixels);
    if (c == 0) {
        return;
    }
    const auto error = BuildDragImage(c, portrait.Parts_Big, session_.Composition().Pictures().Part_Lead,
                                      host_.DragImageBase(), moveLead_);
    if (error) {
        host_.ReportImagingError(error);
        return;
    }
    const QRectF box = DrawnPartBox(portrait, c);
    canvas_.MakeRectRgn(box.left(), box.top(), box.width(), box.height());
    canvas_.SetRgnFrameStyle(2);
    SelectedCategory = c;
}

// The band starts exactly on the part's frame. A further press during a resize returns early, so
// it cannot throw the band back to that start.
void CanvasSelection::StartResize() {
    if (ResizeActive) {
        return;
    }
    canvas_.SetRgnFrameStyle(0);
    ResizeActive = true;
    canvas_.SetRubRect(canvas_.RgnLeft(), canvas_.RgnTop(), canvas_.RgnWidth(), canvas_.RgnHeight());
    canvas_.SetRubVisible(true);
}

// Tells a press inside the frame from one outside it. The event position is turned into canvas
// pixels, the unit of the region: with a display 6000 twips wide for 400 source pixels the scale
// is 15, and x = 3000 with both left offsets 0 gives pixel 200.
void CanvasSelection::PressOnPickedPart(int button, double x, double y) {
    canvas_.SetScaleMode(ImageControl::kScaleTwips);
    dragAnchor_ = QPointF(x, y);
    displayScale_ = QPointF(canvas_.DisplayWidth() / canvas_.SourceWidth(),
                            canvas_.DisplayHeight() / canvas_.SourceHeight());
    const double px = canvas_.SourceLeft() + (x - canvas_.DisplayLeft()) / displayScale_.x();
    const double py = canvas_.SourceTop() + (y - canvas_.DisplayTop()) / displayScale_.y();
    if (!canvas_.IsPointInRgn(px, py)) {
        DropSelection();
    } else if (button == ImageControl::kLeftButton) {
        StartDrag();
    } else {
        // The right button's popup comes on release; no other button drags.
        canvas_.SetScaleMode(ImageControl::kScalePixels);
    }
}

// Unpicks the part without a session command. The pointer needs no reset, because a press gets
// here only while pointer_ is the default.
void CanvasSelection::DropSelection() {
    canvas_.SetScaleMode(ImageControl::kScalePixels);
    moveLead_.Clear();
    canvas_.ClearRgn();
    SelectedCategory = 0;
    host_.DrawStamps();
    PartDragging = false;
    PartSelected = false;
}

// Swaps the frame for a floating piece of the same place and size. The canvas stays in twips until
// CommitFloatingPiece or EndCanvasSelection, so the piece and the mouse positions share one unit.
void CanvasSelection::StartDrag() {
    canvas_.SetFloatBitmap(moveLead_);
    moveLead_.Clear();
    const double sx = displayScale_.x(), sy = displayScale_.y();
    // The reverse of the conversion in PressOnPickedPart: at scale 15 with offsets 0, a region at
    // pixel 100 and 40 wide becomes a piece at 1500 and 600 wide.
    canvas_.SetFloatRect(canvas_.DisplayLeft() + (canvas_.RgnLeft() - canvas_.SourceLeft()) * sx,
                         canvas_.DisplayTop() + (canvas_.RgnTop() - canvas_.SourceTop()) * sy,
                         canvas_.RgnWidth() * sx, canvas_.RgnHeight() * sy);
    floatPos_ = QPointF(canvas_.FloatLeft(), canvas_.FloatTop());
    canvas_.SetFloatVisible(true);
    PartDragging = true;
    // The release commits the piece only with PartDragging on and PartSelected off.
    PartSelected = false;
}

QRectF CanvasSelection::FrameTwips() const {
    return QRectF(canvas_.RgnLeft() * kTwips, canvas_.RgnTop() * kTwips, canvas_.RgnWidth() * kTwips,
                  canvas_.RgnHeight() * kTwips);
}

// Here the button value is tested as a mask of held buttons, while press and release compare it
// with a single button. A resize returns before the hover test, so the edges found before the
// press stay in force even when the pointer leaves them.
void CanvasSelection::Lead_view_MouseMove(int button, int, double x, double y) {
    const bool leftDown = (button & ImageControl::kLeftButton) != 0;
    if (leftDown && ResizeActive) {
        MoveBand(x, y);
        return;
    }
    if (SelectedCategory != 0) {
        ShowHoverPointer(x, y);
    }
    if (leftDown && PartDragging && canvas_.HasFloatBitmap() && canvas_.IsPointInFloat(x, y)) {
        MoveFloatingPiece(x, y);
    }
}

// Computes the band from the unchanged frame on each move, not from the previous band, so nothing
// accumulates. An axis that the pointer shape does not resize keeps the frame's own position and
// size; a diagonal shape changes both axes.
void CanvasSelection::MoveBand(double x, double y) {
    const QRectF frame = FrameTwips();
    BandAxis across{frame.left(), frame.width()};
    BandAxis down{frame.top(), frame.height()};
    if (pointer_ != kPointerVertical) {
        across = Rub_Ctl(resizeDflt_.leadingX, frame.left(), frame.width(), x);
    }
    if (pointer_ != kPointerHorizontal) {
        down = Rub_Ctl(resizeDflt_.leadingY, frame.top(), frame.height(), y);
    }
    canvas_.SetRubRect(BandTwipsToPixels(across.position), BandTwipsToPixels(down.position),
                       BandTwipsToPixels(across.size), BandTwipsToPixels(down.size));
}

// Edges and pointer come from the same test: pointer_ decides whether a press resizes, resizeDflt_
// which edges MoveBand then works with.
void CanvasSelection::ShowHoverPointer(double x, double y) {
    const Hover hover = HoverTest(FrameTwips(), QPointF(x, y), resizeDflt_);
    resizeDflt_ = hover.edges;
    SetPointer(hover.pointer);
}

// The piece follows the pointer's travel since it last moved the piece.
void CanvasSelection::MoveFloatingPiece(double x, double y) {
    const QPointF at(x, y);
    floatPos_ += at - dragAnchor_;
    canvas_.SetFloatRect(floatPos_.x(), floatPos_.y(), canvas_.FloatWidth(), canvas_.FloatHeight());
    // Without the new anchor, earlier travel would be added again. From an anchor at x = 3000, a
    // move to 3150 adds 150, and a further move to 3200 adds only 50.
    dragAnchor_ = at;
}

// The resize test comes first because PartSelected is still on during a resize, and a right
// release would otherwise open the part popup.
void CanvasSelection::Lead_view_MouseUp(int button, int, double, double) {
    if (ResizeActive) {
        CommitResizeBand();
    } else if (button == ImageControl::kRightButton && PartSelected) {
        host_.ShowPartPopup();
    } else if (PartDragging && !PartSelected) {
        CommitFloatingPiece();
    } else if (button == ImageControl::kRightButton) {
        host_.ShowEmptySpotPopup();
    }
}

// Reads the band before hiding it and passes it on in pixels. PartSelected and the pointer are
// reset by EndCanvasSelection once the session's command composes.
void CanvasSelection::CommitResizeBand() {
    const QRectF band(canvas_.RubLeft(), canvas_.RubTop(), canvas_.RubWidth(), canvas_.RubHeight());
    canvas_.SetFloatVisible(false);
    canvas_.SetRubVisible(false);
    canvas_.ClearRgn();
    session_.ResizePart(SelectedCategory, band);
    ResizeActive = false;
    SelectedCategory = 0;
}

void CanvasSelection::CommitFloatingPiece() {
    canvas_.SetScaleMode(ImageControl::kScalePixels);
    canvas_.SetFloatVisible(false);
    canvas_.ClearRgn();
    // floatPos_ is in display units, so the scale they were worked out with goes along.
    session_.MovePart(SelectedCategory, floatPos_, displayScale_);
    PartDragging = false;
    SelectedCategory = 0;
}

void CanvasSelection::EndCanvasSelection() {
    canvas_.SetScaleMode(ImageControl::kScalePixels);
    moveLead_.Clear();
    canvas_.ClearRgn();
    canvas_.SetFloatVisible(false);
    canvas_.ClearFloatBitmap();
    canvas_.SetRubVisible(false);
    PartDragging = false;
    PartSelected = false;
    // With its frame gone the part cannot stay picked, nor offer a resize.
    SelectedCategory = 0;
    ResizeActive = false;
    SetPointer(kPointerDefault);
}

void CanvasSelection::SetPointer(int pointer) {
    pointer_ = pointer;
    if (pointer == kPointerDefault) {
        canvas_.unsetCursor();
    } else {
        canvas_.setCursor(CursorOf(pointer));
    }
}

// The picked part's commands take the frame and the drag image away first; they compose.
void CanvasSelection::RunPartCommand(const std::function<void(int)>& edit) {
    // Copied first, because the edit composes and EndCanvasSelection then sets SelectedCategory to
    // 0.
    const int c = SelectedCategory;
    canvas_.ClearRgn();
    moveLead_.Clear();
    edit(c);
    SelectedCategory = 0;
}

void CanvasSelection::menuPDelete_Click() {
    RunPartCommand([this](int c) { session_.DeleteParts({c}); });
}

void CanvasSelection::menuPStan_Click() {
    RunPartCommand([this](int c) { session_.RestorePartPlace(c); });
}

void CanvasSelection::menuPSStan_Click() {
    RunPartCommand([this](int c) { session_.RestorePartSize(c); });
}

// Does without RunPartCommand, since the empty-spot popup opens with no part picked.
void CanvasSelection::DeleteCategories(const std::vector<int>& categories) {
    session_.DeleteParts(categories);
}

} // namespace compose
