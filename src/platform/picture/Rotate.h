#pragma once

#include "platform/picture/Picture.h"
#include "platform/picture/RowBands.h"

namespace platform {

// Turns the picture about its centre by `angle` hundredths of a degree, clockwise on the screen
// for positive values. With `resize` the picture grows to hold the whole turned picture; without
// it the size stays and the corners are cut. Uncovered pixels take `fill`. Multiples of 90 degrees
// are exact pixel permutations; other angles sample bilinearly. Returns kImagingOk or the imaging error.
ImagingError Rotate(Picture& picture, int angle, bool resize, QRgb fill, Threads threads = Threads::All());

} // namespace platform
