#pragma once

#include "platform/picture/Picture.h"
#include "platform/picture/RowBands.h"

namespace platform {

// Dithering methods of ColorRes.
enum DitherMethod : int {
    kDitherNone = 0,
    kDitherFloydSteinberg = 1,
    kDitherStucki = 2,
    kDitherBurkes = 3,
    kDitherSierra = 4,
    kDitherStevensonArce = 5,
    kDitherJarvis = 6,
    kDitherOrdered = 7,
};

// Colour orders of the deeper depths (they only matter to the files the picture is saved in).
enum ColorOrder : int { kColorOrderRgb = 0, kColorOrderBgr = 4 };

// Brings the picture to `bits` (1, 4, 8, 16, 24 or 32). At 8 bits or fewer `palette` is a
// PaletteKind and `colours` the palette size (0 takes 2^bits); the pixels become palette colours,
// approximated with `dither`. At 16 bits each channel keeps five bits; at 24 and 32 the pixels
// stay. Returns kImagingOk or the imaging error.
ImagingError ColorRes(Picture& picture, int bits, int palette, DitherMethod dither, int colours,
                      Threads threads = Threads::All());

} // namespace platform
