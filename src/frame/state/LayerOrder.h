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

// The user image one place down (or up) in the drawing order; its place is kept in the
// record's Extra (0 read as 2).
void MoveUserLayer(PortraitState& state, bool up);
// Whether the user image can go down / up from its place.
bool UserLayerCanGoDown(const PortraitState& state);
bool UserLayerCanGoUp(const PortraitState& state);

} // namespace frame
