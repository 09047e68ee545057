#pragma once

#include "frame/state/PortraitState.h"

namespace frame {

// The drawing order: place 1 is drawn first. Only the user image (category 2) ever moves;
// every other category keeps its relative order.
void ResetLayerOrder(PortraitState& state);
void UserLayerDown(PortraitState& state);
void UserLayerUp(PortraitState& state);
// Moves the user image to `place` (1..22); 0 leaves the order unchanged.
void SetUserLayer(PortraitState& state, int place);

} // namespace frame
