#pragma once

#include "platform/picture/Picture.h"

namespace platform {

// Colour operations on the whole picture, in place. Each returns 0 or an imaging error code.
// They work on 24-bit colour; a palette picture has its palette changed with its pixels and keeps
// its depth, and grey stays grey wherever the operation keeps greys.

// Brightness, -1000 (black) .. 1000 (white); -500 halves every channel.
ImagingError Intensity(Picture& picture, int change);

// Contrast around the middle grey, -1000 (flat grey) .. 1000 (black or white only).
ImagingError Contrast(Picture& picture, int change);

// Gamma in hundredths (100 changes nothing): above 100 lightens, below 100 darkens.
ImagingError GammaCorrect(Picture& picture, int gamma);

// Colourfulness in tenths of a percent, -1000 (grey) .. 1000 (twice as colourful).
ImagingError Saturation(Picture& picture, int change);

// Turns every hue by whole degrees: positive from red towards yellow and green.
ImagingError Hue(Picture& picture, int degrees);

// Every channel to its complement.
ImagingError Invert(Picture& picture);

// To an 8-bit grey picture (`bits` must be 8).
ImagingError Grayscale(Picture& picture, int bits);

// `levels` steps per channel, 2..64 (1 is taken as 2).
ImagingError Posterize(Picture& picture, int levels);

} // namespace platform
