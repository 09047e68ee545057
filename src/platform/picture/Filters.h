#pragma once

#include "platform/picture/Picture.h"
#include "platform/picture/RowBands.h"

namespace platform {

// Filters, effects and statistics on the whole picture, in place. Each returns 0 or an imaging
// error code. Channel-wise operations keep grey pictures grey; an operation that makes colours a
// palette picture does not hold turns it into a 24-bit picture (or an 8-bit grey one when it is grey).

// Random offsets of up to `range` tenths of a percent of full scale (0..1000). `channel` 0 moves all
// three channels of a pixel alike (so grey stays grey), 1, 2 or 3 only red, green or blue. The same
// picture always receives the same noise.
enum NoiseChannel : int { kNoiseAll = 0, kNoiseRed = 1, kNoiseGreen = 2, kNoiseBlue = 3 };
ImagingError AddNoise(Picture& picture, int range, NoiseChannel channel, Threads threads = Threads::All());

// Every channel to the mean of the `size` x `size` neighbourhood (1..64); edges repeat.
ImagingError Average(Picture& picture, int size, Threads threads = Threads::All());

// Every channel to the median of the `size` x `size` neighbourhood (1..64); edges repeat.
ImagingError Median(Picture& picture, int size, Threads threads = Threads::All());

// Tiles of `size` x `size` pixels (1..256) from the top-left corner, each in its mean colour.
ImagingError Mosaic(Picture& picture, int size, Threads threads = Threads::All());

// -1000 (softened to the 3 x 3 mean) .. 1000 (edges pushed out three times as far).
ImagingError Sharpen(Picture& picture, int change, Threads threads = Threads::All());

// Relief lit from one of eight directions: 0 up, 1 up-left, 2 left, 3 down-left, 4 down,
// 5 down-right, 6 right, 7 up-right. `depth` 0..1000: 0 gives flat middle grey.
ImagingError Emboss(Picture& picture, int direction, int depth, Threads threads = Threads::All());

// Edge detectors. The edges come out light on black, so adding them to a picture enhances it.
enum EdgeFilterKind : int { kEdgeLaplacian = 16 }; // all directions at once
ImagingError EdgeFilter(Picture& picture, EdgeFilterKind kind, Threads threads = Threads::All());

// A black and white screen of round dots whose rows lie at `angle` hundredths of a degree. The
// print screen has coarse cells, the view screen fine ones. The picture becomes a 1-bit picture.
enum HalftoneKind : int { kHalftonePrint = 0, kHalftoneView = 1 };
ImagingError Halftone(Picture& picture, HalftoneKind kind, int angle, Threads threads = Threads::All());

// Spreads the brightness evenly over the whole scale (one table for all three channels).
ImagingError HistoEqualize(Picture& picture, Threads threads = Threads::All());

// Contrast measured on the picture's own brightness histogram, -1000..1000: raising it sends the
// darkest and lightest pixels (up to half of them at 1000) to black and white; lowering it narrows
// the range around the median brightness (to the median alone at -1000).
ImagingError HistoContrast(Picture& picture, int change, Threads threads = Threads::All());

// Stretches the levels present to the full range: the smallest channel level to 0 and the largest
// to 255, with one map for all channels so that colours do not break apart.
ImagingError StretchIntensity(Picture& picture, Threads threads = Threads::All());

// Keeps the pixels whose brightness lies in `low`..`high` (0..255) and makes every other pixel black.
ImagingError IntensityDetect(Picture& picture, int low, int high, Threads threads = Threads::All());

// The number of different colours in the picture's pixels.
ImagingError GetColorCount(const Picture& picture, int& count, Threads threads = Threads::All());

// Lays `underlay` under the picture: each pixel is multiplied by the underlay's pixel there, as a
// texture. `mode` 0 repeats the underlay from the top-left corner, 1 stretches it to the picture.
enum UnderlayMode : int { kUnderlayTile = 0, kUnderlayStretch = 1 };
ImagingError Underlay(Picture& picture, const Picture& underlay, UnderlayMode mode,
                      Threads threads = Threads::All());

} // namespace platform
