/*
 * Looks the shift up at step + 2, after the range check: step -2 reads entry 0, which is 5.
 */
#include "frame/ContourNudge.h"

#include <array>

namespace frame {

std::optional<int16_t> ContourNudgeForHeightStep(int step) {
    static constexpr std::array<int16_t, 5> kNudge = {5, 2, 0, -1, -2};
    if (step < -2 || step > 2) {
        return std::nullopt;
    }
    return kNudge[step + 2];
}

} // namespace frame
