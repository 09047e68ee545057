/*
 * Chooses the canvas size from the parts worn and draws the parts onto it in the portrait's layer
 * order. ComposePortrait lays out the canvas first, since the figure offset and the clamping
 * depend on it, then passes each placed part to the drawing that suits its category, size change
 * and angle. Drawing also writes to the state: clamped places, the canvas size and the file
 * numbers last drawn are stored for later steps. The first error stops further drawing and is
 * returned in the result.
 */
#include "frame/composition/Composition.h"

#include "common/Category.h"
#include "frame/composition/PartDrawing.h"
#include "platform/system/Rounding.h"

namespace frame {

namespace {

constexpr int kFigureModeOther = 3;
constexpr int kUserImageWide = 2;
constexpr int kUserImageTall = 1;

// The parts the user can drag on the canvas; they are kept inside it with the figure offset.
bool IsDraggableFigurePart(int c) {
    return (c >= common::kRightBrowCategory && c <= common::kGlassesCategory) || c == common::kHatCategory;
}

// Keeps a drawn extent inside 0..limit along one axis: past the far edge it is put against
// it, before the near edge against that one.
int16_t ClampAxis(int16_t position, int offset, int limit, int drawnSize) {
    // The comparison uses the drawn place, position plus offset, while the result is a stored
    // place without the offset. On a 460-pixel canvas a 100-pixel part at 300 with offset 140
    // would end at 540; it is drawn at 360 and stored as 220.
    if (position + offset > limit - drawnSize) {
        return platform::ToInt16(limit - drawnSize - offset);
    }
    if (position + offset < 0) {
        return platform::ToInt16(-offset);
    }
    return position;
}

void ClampPart(PartRecord& part, PartOffset offset, const PortraitState& state, int drawnW, int drawnH) {
    part.X = ClampAxis(part.X, offset.x, state.CanvasWidth, drawnW);
    part.Y = ClampAxis(part.Y, offset.y, state.CanvasHeight, drawnH);
}

int UserImageCanvasOf(const PartRecord& user) {
    if (user.FileNo == 0) {
        return 0;
    }
    // Width is tested first because the wide canvas also has the tall height, so an image too
    // large both ways gets the wide one. The size change counts, so resizing the image can change
    // the canvas.
    if (user.Width + user.DeltaW > kNarrowCanvasWidth) {
        return kUserImageWide;
    }
    if (user.Height + user.DeltaH > kSquareCanvasHeight) {
        return kUserImageTall;
    }
    return 0;
}

// Picks the canvas size into `state`; returns whether it is the wide one.
bool LayOutCanvas(PortraitState& state) {
    const PartTable& parts = state.Parts_Big;
    // Stored before the choice below, which reads it back.
    state.UserImageCanvas = platform::ToInt16(UserImageCanvasOf(parts[common::kUserImageCategory]));
    if (parts[common::kBackgroundCategory].FileNo != 0 || parts[common::kBalloonCategory].FileNo != 0 ||
        state.UserImageCanvas == kUserImageWide) {
        state.CanvasWidth = kWideCanvasWidth;
        state.CanvasHeight = kTallCanvasHeight;
        return true;
    }
    const bool tall = parts[common::kBodyCategory].FileNo != 0 ||
                      parts[common::kAnimalBodyCategory].FileNo != 0 ||
                      state.UserImageCanvas == kUserImageTall;
    state.CanvasWidth = kNarrowCanvasWidth;
    state.CanvasHeight = tall ? kTallCanvasHeight : kSquareCanvasHeight;
    return false;
}

platform::ImagingError DrawAtPlace(int c, PortraitState& state, const PartPictureArray& partLead,
                                   platform::CombineBatch& canvas) {
    const PartRecord& part = state.Parts_Big[c];
    return DrawPlainPart(c, state.Parts_Big, partLead, canvas, part.X, part.Y, part.StdX, part.StdY);
}

platform::ImagingError DrawUserImage(PortraitState& state, const PartPictureArray& partLead,
                                     platform::CombineBatch& canvas, PartOffset offset,
                                     PreparedLayers* kept) {
    constexpr int c = common::kUserImageCategory;
    PartRecord& part = state.Parts_Big[c];
    // Clamped at its resized size and without the figure offset, as CanvasOffset gives none for
    // the user image.
    ClampPart(part, {}, state, part.Width + part.DeltaW, part.Height + part.DeltaH);
    if (part.DeltaW == 0 && part.DeltaH == 0) {
        return DrawAtPlace(c, state, partLead, canvas);
    }
    return DrawScaledPart(c, state.Parts_Big, partLead, canvas, {part.X, part.Y, offset.x, offset.y}, kept);
}

platform::ImagingError DrawFigurePart(int c, PortraitState& state, const PartPictureArray& partLead,
                                      platform::CombineBatch& canvas, PartOffset offset,
                                      PreparedLayers* kept) {
    PartRecord& part = state.Parts_Big[c];
    // Clamping comes before the place is copied out, so the part is drawn where the state now says
    // it is.
    if (IsDraggableFigurePart(c)) {
        ClampPart(part, offset, state, part.Width + part.DeltaW, part.Height + part.DeltaH);
    }
    const PartPlace place{part.X, part.Y, offset.x, offset.y};
    // A size change takes precedence: a part that is both resized and turned goes to
    // DrawScaledPart, and DrawRotatedPart gets parts of unchanged size.
    if (part.DeltaW != 0 || part.DeltaH != 0) {
        return DrawScaledPart(c, state.Parts_Big, partLead, canvas, place, kept);
    }
    if (part.Angle != 0) {
        return DrawRotatedPart(c, state.Parts_Big, partLead, canvas, place, PartLayers::Both, kept);
    }
    return DrawPlainPart(c, state.Parts_Big, partLead, canvas, part.X + offset.x, part.Y + offset.y,
                         part.StdX, part.StdY);
}

platform::ImagingError DrawPart(int c, PortraitState& state, const PartPictureArray& partLead,
                                platform::CombineBatch& canvas, PartOffset offset, PreparedLayers* kept) {
    PartRecord& part = state.Parts_Big[c];
    switch (c) {
    case common::kBackgroundCategory:
        // A background marked to lie on top is passed over at its turn in the layer order;
        // ComposePortrait draws it after the others.
        return state.BgOnTop == 1 ? platform::kImagingOk : DrawAtPlace(c, state, partLead, canvas);
    case common::kUserImageCategory:
        return DrawUserImage(state, partLead, canvas, offset, kept);
    case common::kBodyCategory:
        // The body follows the face height; it is never clamped, turned or resized.
        return DrawPlainPart(c, state.Parts_Big, partLead, canvas, part.X + offset.x, part.Y + offset.y,
                             part.StdX, part.StdY + state.ContourNudgeY);
    case common::kBalloonCategory:
        // Width and Height alone are enough, since CommitResize gives the balloon no size change.
        ClampPart(part, {}, state, part.Width, part.Height);
        return DrawAtPlace(c, state, partLead, canvas);
    default:
        return DrawFigurePart(c, state, partLead, canvas, offset, kept);
    }
}

// What the palette and the thumbnails read of the part just drawn.
void NoteDrawnPart(int c, PortraitState& state) {
    const PartRecord& part = state.Parts_Big[c];
    state.Cur_FileNo[c] = part.FileNo;
    if (c == common::kOptionCategory) {
        // The preview place is on the one-third scale: 100 becomes 33.
        state.OptionPreviewPosX = platform::RoundToInt16(part.X / 3.0);
        state.OptionPreviewPosY = platform::RoundToInt16(part.Y / 3.0);
    }
}

} // namespace

PartOffset CustomOffset(int stepX, int stepY) {
    // Steps of 3 and 2 give an offset of 60 by 20 pixels.
    return {platform::ToInt16(stepX * 20), platform::ToInt16(stepY * 10)};
}

PartOffset FigureOffset(const PortraitState& state) {
    switch (state.FigurePosMode) {
    case 1:
        return {140, 0};
    case 2:
        return {280, 0};
    case kFigureModeOther:
        return CustomOffset(state.FigureStepX, state.FigureStepY);
    default:
        return {};
    }
}

CompositionResult ComposePortrait(PortraitState& state, const PartPictures& pictures, BaseCanvas& base,
                                  const CompositionReuse& reuse) {
    CompositionResult result;
    result.wide = LayOutCanvas(state);
    // On a narrow canvas the offset is zero whatever mode is set; the mode itself stays in the
    // state.
    const PartOffset offset = result.wide ? FigureOffset(state) : PartOffset{};
    result.error = base.SizedTo(state.CanvasWidth, state.CanvasHeight, result.canvas);
    platform::CombineBatch canvas(result.canvas, reuse.threads);
    // Places in the layer order count from 1. When the base could not be sized, the loop does not
    // run at all.
    for (int place = 1; place <= kCategoryCount && !result.error; ++place) {
        const int c = state.Layer_Order[place];
        if (state.Parts_Big[c].FileNo == 0) {
            // A part that is absent now is also forgotten as drawn, so Cur_FileNo does not keep
            // the number of a removed part.
            state.Cur_FileNo[c] = 0;
            continue;
        }
        result.error = DrawPart(c, state, pictures.Part_Lead, canvas, offset, reuse.layers);
        NoteDrawnPart(c, state);
    }
    if (!result.error && state.Parts_Big[common::kBackgroundCategory].FileNo != 0 && state.BgOnTop == 1) {
        result.error = DrawAtPlace(common::kBackgroundCategory, state, pictures.Part_Lead, canvas);
    }
    // Runs after an error as well, before the canvas leaves in the result; the batch was built on
    // that same canvas.
    canvas.Lay();
    return result;
}

} // namespace frame
