/*
 * Reads and changes the figure's step on one axis, keeping the portrait's fields and its
 * background and balloon records in agreement.
 */
#include "frame/state/FigureStep.h"

#include "common/Category.h"
#include "platform/system/Rounding.h"

namespace frame {

int FigureStep(const PortraitState& state, FigureAxis axis) {
    return axis == FigureAxis::Horizontal ? state.FigureStepX : state.FigureStepY;
}

bool SetFigureStep(PortraitState& state, FigureAxis axis, int step) {
    if (FigureStep(state, axis) == step) {
        // The display mode is not examined here, so repeating the stored step leaves a fixed
        // position chosen.
        return false;
    }
    const int16_t value = platform::ToInt16(step);
    (axis == FigureAxis::Horizontal ? state.FigureStepX : state.FigureStepY) = value;
    state.FigurePosMode = kOtherFigurePosition;
    for (const int c : {common::kBackgroundCategory, common::kBalloonCategory}) {
        PartRecord& record = state.Parts_Big[c];
        (axis == FigureAxis::Horizontal ? record.StepX : record.StepY) = value;
        // Both records take the free position along with the step, matching FigurePosMode.
        record.Extra = kOtherFigurePosition;
    }
    return true;
}

} // namespace frame
