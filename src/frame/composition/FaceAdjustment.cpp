/*
 * Turns slider steps into size changes, places and angles of the face, eye and brow records,
 * full-size and one-third alike. The values come from the steps and each record's standard place,
 * not from the changes already in force, so applying the same sliders twice gives the same result
 * as once. The steps are stored last, and FaceSlidersOf reads them back from there.
 */
#include "frame/composition/FaceAdjustment.h"

#include "common/Category.h"
#include "frame/composition/PartEdits.h"
#include "frame/state/FaceSteps.h"
#include "platform/system/Rounding.h"

#include <array>
#include <optional>

namespace frame {

namespace {

constexpr int kFaceCategories[] = {common::kContourCategory, common::kHairstyleCategory,
                                   common::kFringeCategory, common::kEarsCategory};

// The size change of a step -2..2; nothing for any other value.
std::optional<int> ChangeOfStep(const std::array<int, 5>& changes, int step) {
    // Step 1 gives index 3, which in the width table is a change of 25.
    const int index = step - kFirstFaceStep;
    if (index < 0 || index >= static_cast<int>(changes.size())) {
        return std::nullopt;
    }
    return changes[index];
}

void SetFaceSize(PortraitState& state, int deltaW, int deltaH) {
    for (const int c : kFaceCategories) {
        state.Parts_Big[c].DeltaW = platform::ToInt16(deltaW);
        state.Parts_Big[c].DeltaH = platform::ToInt16(deltaH);
    }
    // The one-third changes are rounded, not cut off: 25 gives 8 and 50 gives 17.
    for (const int c : kFaceCategories) {
        state.Parts_Small[c].DeltaW = platform::RoundToInt16(deltaW / 3.0);
        state.Parts_Small[c].DeltaH = platform::RoundToInt16(deltaH / 3.0);
    }
}

// A positive spacing moves the left partner right and the right part left; the one-third table
// works from its own standard places in single precision.
void SetPair(PortraitState& state, int right, int left, int spacingStep, int32_t degrees) {
    const int spacing = PairSpacing(spacingStep);
    const float third = static_cast<float>(spacing) / 3.0f;
    PartRecord& bigRight = state.Parts_Big[right];
    PartRecord& bigLeft = state.Parts_Big[left];
    PartRecord& smallRight = state.Parts_Small[right];
    PartRecord& smallLeft = state.Parts_Small[left];
    // With a spacing of 6 the left partner stands 6 right of its StdX and the right part 6 left of
    // its own; in the one-third table each moves by 2.
    bigLeft.X = platform::ToInt16(bigLeft.StdX + spacing);
    bigRight.X = platform::ToInt16(bigRight.StdX - spacing);
    smallLeft.X = platform::RoundToInt16(static_cast<float>(smallLeft.StdX) + third);
    smallRight.X = platform::RoundToInt16(static_cast<float>(smallRight.StdX) - third);
    // Both partners hold the same signed spacing, so LoadPartImages can derive the pair's step
    // from either one.
    bigRight.Extra = bigLeft.Extra = platform::ToInt16(spacing);
    smallRight.Extra = smallLeft.Extra = platform::RoundToInt16(spacing / 3.0);
    // Records hold hundredths of a degree, and the partners turn in opposite directions: 5 degrees
    // gives 500 on the left and -500 on the right.
    const int32_t angle = degrees * 100;
    bigLeft.Angle = smallLeft.Angle = angle;
    bigRight.Angle = smallRight.Angle = -angle;
}

} // namespace

FaceSliders FaceSlidersOf(const PortraitState& state) {
    return {state.FaceWidthStep, state.FaceHeightStep,  state.EyeSpacingStep,
            state.EyeAngle,      state.BrowSpacingStep, state.BrowAngle};
}

void ApplyFaceAdjustment(PortraitState& state, const FaceSliders& sliders) {
    const int deltaW = ChangeOfStep({-50, -25, 0, 25, 50}, sliders.faceWidth).value_or(0);
    const std::optional<int> deltaH = ChangeOfStep({-30, -15, 0, 15, 30}, sliders.faceHeight);
    // A height step outside the table sets the height change to 0 but leaves ContourNudgeY as it
    // was.
    if (deltaH) {
        state.ContourNudgeY = platform::ToInt16(ContourNudgeForStep(sliders.faceHeight));
    }
    SetFaceSize(state, deltaW, deltaH.value_or(0));
    SetPair(state, common::kRightEyeCategory, common::kLeftEyeCategory, sliders.eyeSpacing, sliders.eyeAngle);
    SetPair(state, common::kRightBrowCategory, common::kLeftBrowCategory, sliders.browSpacing,
            sliders.browAngle);
    state.FaceWidthStep = platform::ToInt16(sliders.faceWidth);
    state.FaceHeightStep = platform::ToInt16(sliders.faceHeight);
    state.EyeSpacingStep = platform::ToInt16(sliders.eyeSpacing);
    state.EyeAngle = sliders.eyeAngle;
    state.BrowSpacingStep = platform::ToInt16(sliders.browSpacing);
    state.BrowAngle = sliders.browAngle;
}

} // namespace frame
