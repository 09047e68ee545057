/*
 * Does the arithmetic for picking, dragging and resizing parts on the canvas; it reads the
 * portrait state but never changes it. PartAt scales canvas pixels to twips before it compares
 * them with a click, while DrawnPartBox stays in canvas pixels. HoverTest turns a pointer position
 * into a shape and a pair of edge flags. Rub_Ctl takes one such flag and works out one axis of the
 * band, which BandTwipsToPixels can bring back to pixels.
 */
#include "compose/CanvasGeometry.h"

#include "common/Category.h"
#include "frame/composition/CanvasEdits.h"
#include "platform/system/Rounding.h"
#include "platform/system/Twips.h"

namespace compose {

namespace {

// Half the width of the band around a frame's edge in which the pointer offers a resize.
constexpr double kEdgeTolerance = 30;

bool Within(double value, double low, double high) {
    return low <= value && value <= high;
}

} // namespace

bool IsDraggableCategory(int c) {
    return c == common::kUserImageCategory ||
           (c >= common::kRightBrowCategory && c <= common::kGlassesCategory) || c == common::kHatCategory ||
           c == common::kBalloonCategory;
}

bool IsResizableCategory(int c) {
    return IsDraggableCategory(c) && c != common::kBalloonCategory;
}

QRectF DrawnPartBox(const frame::PortraitState& state, int c) {
    const frame::PartOffset offset = frame::CanvasOffset(state, c);
    const frame::PartRecord& part = state.Parts_Big[c];
    return QRectF(part.X + offset.x, part.Y + offset.y, part.Width + part.DeltaW, part.Height + part.DeltaH);
}

int PartAt(const frame::PortraitState& state, QSizeF canvasTwips, QPointF click) {
    // The canvas size is a divisor below, so a portrait without one has nothing to pick.
    if (state.CanvasWidth <= 0 || state.CanvasHeight <= 0) {
        return 0;
    }
    const double w = canvasTwips.width(), h = canvasTwips.height();
    const double cw = state.CanvasWidth, ch = state.CanvasHeight;
    for (int c = frame::kCategoryCount; c >= 1; --c) {
        const frame::PartRecord& part = state.Parts_Big[c];
        if (!IsDraggableCategory(c) || part.FileNo == 0) {
            continue;
        }
        const frame::PartOffset offset = frame::CanvasOffset(state, c);
        // Only the offset term is rounded to whole twips; the part's own position keeps its
        // fraction. With w 6000, cw 400, an offset of 10 and X 20, left is 150 + 300 = 450.
        const double left = platform::RoundHalfEven(w * offset.x / cw) + w * part.X / cw;
        const double right = left + w * (part.Width + part.DeltaW) / cw;
        const double top = platform::RoundHalfEven(h * offset.y / ch) + h * part.Y / ch;
        const double bottom = top + h * (part.Height + part.DeltaH) / ch;
        if (left < click.x() && click.x() < right && top < click.y() && click.y() < bottom) {
            return c;
        }
    }
    return 0;
}

Hover HoverTest(const QRectF& frame, QPointF at, ResizeEdges edges) {
    constexpr double t = kEdgeTolerance;
    const double rl = frame.left(), rt = frame.top(), rw = frame.width(), rh = frame.height();
    const double x = at.x(), y = at.y();
    Hover hover{kPointerDefault, edges};
    const bool atTop = Within(y, rt - t, rt + t);
    // The strict bounds leave the shared limits to the corners. For a frame from 0 to 300, the top
    // zone covers -30 to 30, the side lies between 30 and 270, and the bottom zone covers 270 to
    // 330.
    const bool atSide = rt + t < y && y < rt + rh - t;
    const bool atBottom = Within(y, rt + rh - t, rt + rh + t);
    // Later zones win where a small frame makes them overlap.
    if (Within(x, rl - t, rl + t)) {
        if (atTop) {
            hover.pointer = kPointerFalling;
            hover.edges.leadingY = true;
        }
        if (atSide) {
            hover.pointer = kPointerHorizontal;
        }
        if (atBottom) {
            hover.pointer = kPointerRising;
            hover.edges.leadingY = false;
        }
        // Set for the whole left band, even where y is far above or below the frame and the
        // pointer stays default. The edges alone therefore do not tell that a resize is on offer;
        // the pointer shape does.
        hover.edges.leadingX = true;
    }
    if (rl + t < x && x < rl + rw - t) {
        if (atTop) {
            hover.pointer = kPointerVertical;
            hover.edges.leadingY = true;
        }
        if (atBottom) {
            hover.pointer = kPointerVertical;
            hover.edges.leadingY = false;
        }
    }
    if (Within(x, rl + rw - t, rl + rw + t)) {
        if (atTop) {
            hover.pointer = kPointerRising;
            hover.edges.leadingY = true;
        }
        if (atSide) {
            hover.pointer = kPointerHorizontal;
        }
        if (atBottom) {
            hover.pointer = kPointerFalling;
            hover.edges.leadingY = false;
        }
        hover.edges.leadingX = false;
    }
    return hover;
}

BandAxis Rub_Ctl(bool leadingEdge, double rgnXY, double rgnWH, double xy) {
    const double start = rgnXY, end = rgnXY + rgnWH;
    if (leadingEdge) {
        // The end is the anchor here. For a start of 100 and a size of 50, a pointer at 120 gives
        // position 120 and size 30, while 170 lies past the end and gives position 150 and size 0.
        return xy <= end ? BandAxis{xy, end - xy} : BandAxis{end, 0};
    }
    // Now the start is the anchor: with the same band, 170 gives position 100 and size 70, and a
    // pointer at 100 or before it gives size 0.
    return xy > start ? BandAxis{start, xy - start} : BandAxis{start, 0};
}

int BandTwipsToPixels(double twips) {
    return static_cast<int>(platform::RoundHalfEven(twips) / platform::kTwipsPerPixel);
}

} // namespace compose
