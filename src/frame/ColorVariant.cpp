/*
 * Recolours a picture in place by variant code and returns the first nonzero error; a null picture
 * or a code outside 1 to 4 changes nothing and gives 0.
 */
#include "frame/ColorVariant.h"

#include "platform/picture/ColorOps.h"

namespace frame {

int ApplyColorVariant(platform::Picture& target, int variant) {
    if (target.IsNull()) {
        return 0;
    }
    switch (variant) {
    case 1:
        // The same step runs twice, and an error in the first pass skips the second.
        if (const int error = platform::Saturation(target, 100)) {
            return error;
        }
        return platform::Saturation(target, 100);
    case 2:
        if (const int error = platform::GammaCorrect(target, 400)) {
            return error;
        }
        return platform::Hue(target, -10);
    case 3:
        return platform::Intensity(target, -500);
    case 4:
        if (const int error = platform::Saturation(target, -1000)) {
            return error;
        }
        return platform::GammaCorrect(target, 300);
    default:
        return 0;
    }
}

} // namespace frame
