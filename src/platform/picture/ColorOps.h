#pragma once

#include "platform/picture/Picture.h"
#include "platform/picture/RowBands.h"

namespace platform {

// Colour operations on the whole picture, in place. Each returns kImagingOk or the imaging error.
// They work on 24-bit colour; a palette picture has its palette changed with its pixels and keeps
// its depth, and grey stays grey wherever the operation keeps greys.

// Brightness, -1000 (black) .. 1000 (white); -500 halves every channel.
ImagingError Intensity(Picture& picture, int change, Threads threads = Threads::All());

// Contrast around the middle grey, -1000 (flat grey) .. 1000 (black or white only).
ImagingError Contrast(Picture& picture, int change, Threads threads = Threads::All());

// Gamma in hundredths (100 changes nothing): above 100 lightens, below 100 darkens.
ImagingError GammaCorrect(Picture& picture, int gamma, Threads threads = Threads::All());

// The same as `times` gamma corrections in a row, in one pass over the pixels.
ImagingError GammaCorrectTimes(Picture& picture, int gamma, int times, Threads threads = Threads::All());

// Colourfulness in tenths of a percent, -1000 (grey) .. 1000 (twice as colourful).
ImagingError Saturation(Picture& picture, int change, Threads threads = Threads::All());

// Turns the hue of every colour by whole degrees, keeping its lightness and saturation (the hue of
// HSL and HSV): positive from red towards yellow and green, 120 turns red into green.
ImagingError Hue(Picture& picture, int degrees, Threads threads = Threads::All());

// Every channel to its complement.
ImagingError Invert(Picture& picture, Threads threads = Threads::All());

// To an 8-bit grey picture (`bits` must be 8).
ImagingError Grayscale(Picture& picture, int bits, Threads threads = Threads::All());

// Grayscale and then GammaCorrectTimes, in one pass over the pixels.
ImagingError GrayscaleGammaTimes(Picture& picture, int gamma, int times, Threads threads = Threads::All());

// `levels` steps per channel, 2..64 (1 is taken as 2).
ImagingError Posterize(Picture& picture, int levels, Threads threads = Threads::All());

} // namespace platform
