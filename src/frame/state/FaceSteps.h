#pragma once

#include <optional>

namespace frame {

// The face adjustment in steps -2..2 and the record fields that follow from them.

// The lowest step; the steps are -2..2.
inline constexpr int kFirstFaceStep = -2;

// Face-width step of a width change of hairstyle, ears, contour or fringe (0, ±25, ±50);
// nothing for any other change.
std::optional<int> FaceWidthStepOf(int deltaW);
// Face-height step of a height change (0, ±15, ±30); nothing for any other change.
std::optional<int> FaceHeightStepOf(int deltaH);
// How far the body picture is shifted up for a face-height step: 5, 2, 0, -1, -2 for
// -2..2; 0 for any other step.
int ContourNudgeForStep(int faceHeightStep);
// Spacing step of an eye or eyebrow pair from its spacing in pixels: a third of a spacing of
// 0 or more, a quarter of a negative one, to the nearest whole number.
int PairSpacingStepOf(int spacing);

} // namespace frame
