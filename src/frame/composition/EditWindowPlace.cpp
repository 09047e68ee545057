/*
 * Adds up in twips what lies above and left of the composition window, converting the pixel
 * constants first and narrowing to 16 bits last.
 */
#include "frame/composition/EditWindowPlace.h"

#include "platform/system/Rounding.h"
#include "platform/system/Twips.h"

namespace frame {

namespace {
constexpr int kTitleAndMenuPixels = 41;
constexpr int kLeftInsetPixels = 3;
} // namespace

EditWindowPlace EditWindowPlaceFor(const MainWindowGeometry& main) {
    int top = platform::PixelsToTwips(kTitleAndMenuPixels) + main.top + main.toolbar1Height;
    // A hidden second toolbar adds nothing, whatever height is given.
    if (main.toolbar2Visible) {
        top += main.toolbar2Height;
    }
    const int left = platform::PixelsToTwips(kLeftInsetPixels) + main.left;
    return {platform::ToInt16(top), platform::ToInt16(left)};
}

} // namespace frame
