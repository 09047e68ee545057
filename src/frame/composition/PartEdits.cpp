/*
 * Edits the part records of a portrait in place: takes their geometry from database rows, puts
 * parts back to their standard place, spaces eye and eyebrow pairs, and removes parts with the
 * state that depends on them. ErasePart picks the sides and calls ClearPart for each, which zeroes
 * FileNo first and then resets by category. X and Y are derived from StdX and StdY, so the row's
 * geometry must be in the record before a reset or a spacing is applied.
 */
#include "frame/composition/PartEdits.h"

#include "common/Category.h"
#include "common/PartsTable.h"
#include "frame/state/LayerOrder.h"
#include "platform/system/Rounding.h"

namespace frame {

namespace {

// Goes both into the user image's Extra and to SetUserLayer, which keeps the two in step.
constexpr int kUserImageHome = 2;

bool IsRightPart(int c) {
    return c == common::kRightBrowCategory || c == common::kRightEyeCategory;
}
bool IsBrow(int c) {
    return c == common::kRightBrowCategory || c == common::kLeftBrowCategory;
}

// The right part of a pair moves left by the spacing, the left part right.
void PlacePairPart(PartRecord& record, int c, int spacing) {
    // With StdX 100 and a spacing of -8 the right part goes to 108 and a left part with StdX 200
    // to 192, so negative spacings bring the pair together.
    record.X = platform::ToInt16(IsRightPart(c) ? record.StdX - spacing : record.StdX + spacing);
    record.Extra = platform::ToInt16(spacing);
}

// Expects the FileNo of c to be 0 already. While the partner is still there, the shared step and
// angle stay and only the side of c is placed again from the step; once both are gone, both
// records and the shared values are reset.
void ClearPairPart(PortraitState& state, int c) {
    const int right = IsBrow(c) ? common::kRightBrowCategory : common::kRightEyeCategory;
    // Relies on the left category directly following the right one in both pairs.
    const int left = right + 1;
    int16_t& step = IsBrow(c) ? state.BrowSpacingStep : state.EyeSpacingStep;
    int32_t& angle = IsBrow(c) ? state.BrowAngle : state.EyeAngle;
    if (state.Parts_Big[right].FileNo == 0 && state.Parts_Big[left].FileNo == 0) {
        ResetPartGeometry(state, right);
        ResetPartGeometry(state, left);
        step = 0;
        angle = 0;
    } else {
        PlacePairPart(state.Parts_Big[c], c, PairSpacing(step));
    }
}

// Without a background, a speech balloon or a wide user image the canvas is no longer
// wide, so the figure goes back to the left.
void LeaveWideCanvas(PortraitState& state, FigurePositionSwitch& figure) {
    if (state.Parts_Big[common::kBalloonCategory].FileNo != 0 ||
        state.Parts_Big[common::kBackgroundCategory].FileNo != 0 || state.UserImageCanvas == 2 ||
        !figure.Applies()) {
        return;
    }
    state.FigurePosMode = 0;
    state.FigureStepX = 0;
    state.FigureStepY = 0;
    figure.Drop();
}

} // namespace

int PairSpacing(int step) {
    return step >= 0 ? step * 3 : step * 4;
}

void TakeRowGeometry(PartRecord& record, const common::PartRow& row, RowPlace place, int leftShift) {
    // The shift goes into StdX itself, so later resets and spacings keep it: a row X of 100 with a
    // leftShift of 10 gives 90 as the place they start from.
    record.StdX = platform::ToInt16(row.X - leftShift);
    record.StdY = row.Y;
    if (place == RowPlace::Standard) {
        record.X = record.StdX;
        record.Y = record.StdY;
    }
    record.Width = row.Width;
    record.Height = row.Height;
}

void TakeOptionPreview(PortraitState& state, const common::PartRow& third) {
    state.OptionPreviewX = third.X;
    state.OptionPreviewY = third.Y;
    state.OptionPreviewW = third.Width;
    state.OptionPreviewH = third.Height;
}

void ResetPartGeometry(PortraitState& state, int c) {
    PartRecord& record = state.Parts_Big[c];
    record.X = record.StdX;
    record.Y = record.StdY;
    record.Extra = 0;
    record.Angle = 0;
    record.DeltaH = 0;
    record.DeltaW = 0;
}

void ApplyPairSpacing(PortraitState& state, int c) {
    if (!common::IsPairCategory(c)) {
        return;
    }
    const int step = IsBrow(c) ? state.BrowSpacingStep : state.EyeSpacingStep;
    const int32_t angle = IsBrow(c) ? state.BrowAngle : state.EyeAngle;
    PartRecord& record = state.Parts_Big[c];
    PlacePairPart(record, c, PairSpacing(step));
    // The two sides turn in opposite directions: an angle of 3 gives -300 on the right and 300 on
    // the left.
    record.Angle = IsRightPart(c) ? -angle * 100 : angle * 100;
}

void ClearPart(PortraitState& state, int c, FigurePositionSwitch& figure) {
    state.Parts_Big[c].FileNo = 0;
    switch (c) {
    case common::kUserImageCategory:
        ResetPartGeometry(state, common::kUserImageCategory);
        state.Parts_Big[common::kUserImageCategory].Extra = kUserImageHome;
        SetUserLayer(state, kUserImageHome);
        state.UserImageCanvas = 0;
        break;
    case common::kHairstyleCategory:
    case common::kEarsCategory:
    case common::kFringeCategory:
        break; // the face-size adjustment stays with the record
    case common::kContourCategory:
        // Hairstyle, ears and fringe keep their FileNo but lose their adjustments with the
        // contour, as the face steps zeroed below no longer hold for them.
        for (const int reset : {common::kContourCategory, common::kFringeCategory, common::kHairstyleCategory,
                                common::kEarsCategory}) {
            ResetPartGeometry(state, reset);
        }
        state.FaceWidthStep = 0;
        state.FaceHeightStep = 0;
        state.ContourNudgeY = 0;
        break;
    case common::kRightBrowCategory:
    case common::kLeftBrowCategory:
    case common::kRightEyeCategory:
    case common::kLeftEyeCategory:
        ClearPairPart(state, c);
        break;
    default:
        ResetPartGeometry(state, c);
        break;
    }
    // Comes last because it tests the FileNo and UserImageCanvas values cleared above.
    LeaveWideCanvas(state, figure);
}

int LeftPartner(int category) {
    const int partner = common::PairPartner(category);
    return partner > category ? partner : 0;
}

void ErasePart(PortraitState& state, int category, int side, FigurePositionSwitch& figure) {
    const int partner = LeftPartner(category);
    if (partner != 0 && side != kRightOnly) {
        ClearPart(state, partner, figure);
    }
    // A category without a left partner is cleared whatever `side` says; that includes a left part
    // passed in directly.
    if (partner == 0 || side != kLeftOnly) {
        ClearPart(state, category, figure);
    }
    // Both sides are noted, even the one not erased, which then takes the FileNo its record still
    // has.
    for (const int c : {category, partner}) {
        if (c != 0) {
            state.Cur_FileNo[c] = state.Parts_Big[c].FileNo;
        }
    }
}

} // namespace frame
