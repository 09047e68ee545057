#pragma once

#include "frame/state/StampRecord.h"
#include "platform/picture/Picture.h"

namespace printing {

// Writes every shown text stamp, in slot order, into the picture's pixels at the box it has,
// cut at the picture's edges: no box is measured or moved. An empty font name and a size of 0
// are stored into the stamp as the design font and 12 points.
void BurnStamps(platform::Picture& picture, frame::StampTable& stamps);

} // namespace printing
