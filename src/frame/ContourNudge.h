#pragma once

#include <cstdint>
#include <optional>

namespace frame {

// The shift of the body picture that goes with a face-height step -2..2: 5, 2, 0, -1, -2.
// Nothing for any other step.
std::optional<int16_t> ContourNudgeForHeightStep(int step);

} // namespace frame
