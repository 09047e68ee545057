#pragma once

#include "frame/state/StampRecord.h"

namespace platform {
class ImageControl;
}

namespace compose {

// Draws every shown stamp (Shown exactly -1) in slot order at the box it has onto the canvas,
// after taking away the stamps drawn over it before; laying the stamps out is the
// composition's (Composer::LayOutStamps). With `intoBitmap` the stamps go into the canvas
// picture itself instead of only over it.
void PaintStamps(const frame::StampTable& stamps, platform::ImageControl& canvas, bool intoBitmap);

} // namespace compose
