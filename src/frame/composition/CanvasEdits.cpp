/*
 * Writes the user's direct edits on the canvas back into the portrait's part tables. Places on the
 * canvas include the figure offset and the stored ones do not, so both commits take it off before
 * SetPartPlace updates the full-size and one-third tables together. Nothing here draws; a change
 * shows after the next composition.
 */
#include "frame/composition/CanvasEdits.h"

#include "common/Category.h"
#include "frame/composition/PartEdits.h"
#include "platform/system/Rounding.h"

#include <algorithm>

namespace frame {

namespace {

// A part is never resized narrower or lower than this.
constexpr int kSmallestSide = 10;
// A band wider than the canvas is taken this much narrower than the canvas.
constexpr int kWidthMargin = 6;

// The change of one side for a band of `band` pixels on a canvas of `limit` pixels.
int16_t SideChange(double band, int limit, int margin, int side) {
    if (band > limit) {
        band = limit - margin;
    }
    // The lower bound keeps the side at 10 or more: a 50-pixel side under a 4-pixel band gives
    // max(-46, -40) = -40. On a 460-pixel canvas with margin 6, a 500-pixel band counts as 454.
    return platform::ToInt16(std::max<long long>(platform::RoundHalfEven(band - side), kSmallestSide - side));
}

} // namespace

PartOffset CanvasOffset(const PortraitState& state, int c) {
    if (c == common::kUserImageCategory || c == common::kBalloonCategory ||
        state.CanvasWidth != kWideCanvasWidth) {
        return {};
    }
    return FigureOffset(state);
}

void SetPartPlace(PortraitState& state, int c, int x, int y) {
    PartRecord& big = state.Parts_Big[c];
    big.X = platform::ToInt16(x);
    big.Y = platform::ToInt16(y);
    // Dividing by 3.0 keeps the fraction for rounding: 200 becomes 67, where whole-number division
    // would give 66.
    state.Parts_Small[c].X = platform::RoundToInt16(big.X / 3.0);
    state.Parts_Small[c].Y = platform::RoundToInt16(big.Y / 3.0);
}

void CommitResize(PortraitState& state, int c, const QRectF& band) {
    if (c == common::kBalloonCategory) {
        return;
    }
    const PartOffset offset = CanvasOffset(state, c);
    SetPartPlace(state, c, static_cast<int>(platform::RoundHalfEven(band.left())) - offset.x,
                 static_cast<int>(platform::RoundHalfEven(band.top())) - offset.y);
    PartRecord& part = state.Parts_Big[c];
    // Measured against the part's own width, so a repeated resize replaces the earlier change
    // instead of adding to it.
    part.DeltaW = SideChange(band.width(), state.CanvasWidth, kWidthMargin, part.Width);
    part.DeltaH = SideChange(band.height(), state.CanvasHeight, 0, part.Height);
}

void CommitMove(PortraitState& state, int c, QPointF floatPos, QPointF displayScale) {
    const PartOffset offset = CanvasOffset(state, c);
    // The scale is divided out first because the offset is in canvas pixels: 300 at scale 1.5 is
    // 200, and less an offset of 140 gives 60.
    SetPartPlace(state, c,
                 static_cast<int>(platform::RoundHalfEven(floatPos.x() / displayScale.x() - offset.x)),
                 static_cast<int>(platform::RoundHalfEven(floatPos.y() / displayScale.y() - offset.y)));
}

void DeleteParts(PortraitState& state, const std::vector<int>& categories, FigurePositionSwitch& figure) {
    for (const int c : categories) {
        ClearPart(state, c, figure);
        state.Cur_FileNo[c] = 0;
    }
}

void RestoreStandardPosition(PortraitState& state, int c) {
    const PartRecord& part = state.Parts_Big[c];
    SetPartPlace(state, c, part.StdX, part.StdY);
}

void RestoreStandardSize(PortraitState& state, int c) {
    state.Parts_Big[c].DeltaW = 0;
    state.Parts_Big[c].DeltaH = 0;
}

} // namespace frame
