/*
 * Reads and changes the figure's step along one axis, keeping the portrait's field and the part
 * records that repeat it in agreement.
 */
#include "compose/FigurePosition.h"

#include "common/Category.h"
#include "platform/system/Rounding.h"

namespace compose {

int FigureStep(const frame::PortraitState& state, FigureAxis axis) {
    return axis == FigureAxis::Horizontal ? state.FigureStepX : state.FigureStepY;
}

bool SetFigureStep(frame::PortraitState& state, FigureAxis axis, int step) {
    // An unchanged step leaves the position mode alone too, and false tells the caller that
    // nothing changed.
    if (FigureStep(state, axis) == step) {
        return false;
    }
    const int16_t value = platform::ToInt16(step);
    (axis == FigureAxis::Horizontal ? state.FigureStepX : state.FigureStepY) = value;
    state.FigurePosMode = frame::kOtherFigurePosition;
    // These two records carry their own copy of the step and mode.
    for (const int c : {common::kBackgroundCategory, common::kBalloonCategory}) {
        frame::PartRecord& record = state.Parts_Big[c];
        (axis == FigureAxis::Horizontal ? record.StepX : record.StepY) = value;
        record.Extra = frame::kOtherFigurePosition;
    }
    return true;
}

} // namespace compose
