#pragma once

#include "frame/state/PortraitState.h"

namespace frame {

// The two directions of the figure-position window: steps of 20 pixels across, 10 down.
enum class FigureAxis { Horizontal, Vertical };

// Slider ranges of the figure steps.
inline constexpr int kFigureStepXMin = -3;
inline constexpr int kFigureStepXMax = 17;
inline constexpr int kFigureStepYMin = -5;
inline constexpr int kFigureStepYMax = 9;

// The portrait's stored step on that axis.
int FigureStep(const PortraitState& state, FigureAxis axis);

// Sets the figure step of one axis, puts the figure in the free position ("other") and writes
// both into the background and speech-balloon records, whether or not they hold a part.
// False, with nothing changed, when the step is already the stored one. Does not compose.
bool SetFigureStep(PortraitState& state, FigureAxis axis, int step);

} // namespace frame
