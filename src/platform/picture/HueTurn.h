#pragma once

#include <cstdint>

namespace platform {

// Turns the hue of HSL and HSV of `count` pixels by `turn` degrees (0 to 359), in place; alpha
// becomes opaque. The largest and smallest channels, and with them lightness and saturation, stay;
// the hue decides which channels they are and where the middle one lies, rounded halves up.
void TurnHues(uint32_t* pixels, int count, int turn);

} // namespace platform
