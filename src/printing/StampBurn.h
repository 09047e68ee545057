#pragma once

#include "frame/state/StampRecord.h"
#include "platform/picture/Picture.h"

namespace printing {

// Writes every shown text stamp, in slot order, into the picture's pixels at the box it has,
// cut at the picture's edges: no box is measured or moved. An empty font name and a size of 0
// are drawn as the design font and 12 points; the stamps themselves are left as they are.
void BurnStamps(platform::Picture& picture, const frame::StampTable& stamps);

} // namespace printing
