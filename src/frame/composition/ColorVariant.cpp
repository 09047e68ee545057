/*
 * Maps a variant number to fixed colour operations on the picture itself. Where a variant takes
 * two operations, the second works on the result of the first, and an error ends the sequence
 * without undoing what was already done.
 */
#include "frame/composition/ColorVariant.h"

#include "platform/picture/ColorOps.h"

namespace frame {

platform::ImagingError ApplyColorVariant(platform::Picture& target, int variant) {
    if (target.IsNull()) {
        return platform::kImagingOk;
    }
    switch (variant) {
    case 1:
        // Run twice on purpose of effect: the second pass works on the colours the first one gave.
        if (const auto error = platform::Saturation(target, 100)) {
            return error;
        }
        return platform::Saturation(target, 100);
    case 2:
        if (const auto error = platform::GammaCorrect(target, 400)) {
            return error;
        }
        return platform::Hue(target, -10);
    case 3:
        return platform::Intensity(target, -500);
    case 4:
        if (const auto error = platform::Saturation(target, -1000)) {
            return error;
        }
        return platform::GammaCorrect(target, 300);
    default:
        return platform::kImagingOk;
    }
}

} // namespace frame
