/*
 * Converts between pixel changes and face-adjustment steps by table lookup or scaled rounding,
 * keeping no state.
 */
#include "frame/state/FaceSteps.h"

#include "platform/system/Rounding.h"

#include <array>

namespace frame {

namespace {

// The value of each step -2..2 as its index from the first step.
std::optional<int> StepOf(const std::array<int, 5>& values, int value) {
    // The index is shifted by the first step: for widths, 25 sits at index 3 and gives 3 - 2 = 1.
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i] == value) {
            return static_cast<int>(i) + kFirstFaceStep;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<int> FaceWidthStepOf(int deltaW) {
    return StepOf({-50, -25, 0, 25, 50}, deltaW);
}

std::optional<int> FaceHeightStepOf(int deltaH) {
    return StepOf({-30, -15, 0, 15, 30}, deltaH);
}

int ContourNudgeForStep(int faceHeightStep) {
    constexpr std::array<int, 5> kNudge{5, 2, 0, -1, -2};
    // Step -2 becomes index 0; -3 would become -1, which the range check turns into 0.
    const int index = faceHeightStep - kFirstFaceStep;
    return index >= 0 && index < static_cast<int>(kNudge.size()) ? kNudge[index] : 0;
}

int PairSpacingStepOf(int spacing) {
    // Ties arise only in quarters and go to the even step: -6 gives -1.5, so -2, but -10 gives
    // -2.5, also -2.
    return static_cast<int>(platform::RoundHalfEven(spacing >= 0 ? spacing / 3.0 : spacing / 4.0));
}

} // namespace frame
