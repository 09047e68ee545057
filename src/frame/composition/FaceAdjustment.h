#pragma once

#include "frame/state/PortraitState.h"

#include <cstdint>

namespace frame {

// The six sliders of the face-adjustment window: steps -2..2 and angles in whole degrees.
struct FaceSliders {
    int faceWidth = 0;
    int faceHeight = 0;
    int eyeSpacing = 0;
    int32_t eyeAngle = 0;
    int browSpacing = 0;
    int32_t browAngle = 0;

    bool operator==(const FaceSliders&) const = default;
};

// The sliders as the portrait's face-adjustment state holds them.
FaceSliders FaceSlidersOf(const PortraitState& state);

// Writes every setting of the sliders into both part tables (whether or not a category holds
// a part) and stores the sliders as the portrait's face-adjustment state. Does not compose.
void ApplyFaceAdjustment(PortraitState& state, const FaceSliders& sliders);

} // namespace frame
