#pragma once

#include "platform/picture/Combine.h"
#include "platform/picture/Picture.h"
#include "platform/picture/RowBands.h"

#include <QRgb>
#include <array>

namespace common {

// Every part is drawn in two layers, mask first: the mask with AND (its white keeps the
// target, its black clears the part's shape), then the main picture with XOR (its black keeps
// the target, its colours fill what the mask cleared). A layer's fill is the colour that leaves
// the target unchanged under its operation, for padding where a layer is turned or cut past
// its picture.
struct PartLayer {
    bool isMask;
    int flags;
    QRgb fill;

    const platform::Picture& Of(const platform::Picture& mask, const platform::Picture& main) const {
        return isMask ? mask : main;
    }
};

inline constexpr PartLayer kMaskLayer{true, platform::kCombineAnd, 0xFFFFFFFFu};
inline constexpr PartLayer kMainLayer{false, platform::kCombineXor, 0xFF000000u};
// The layers in drawing order.
inline constexpr std::array<PartLayer, 2> kPartLayers{kMaskLayer, kMainLayer};

// Both layers of one box of a part's pictures, from (srcLeft, srcTop), onto `target` at
// (left, top), unscaled. Returns the first imaging error, if any.
platform::ImagingError LayPart(platform::CombineBatch& target, double left, double top, double width,
                               double height, const platform::Picture& mask, const platform::Picture& main,
                               double srcLeft, double srcTop);
platform::ImagingError LayPart(platform::Picture& target, double left, double top, double width,
                               double height, const platform::Picture& mask, const platform::Picture& main,
                               double srcLeft, double srcTop);

// Both layers of a part resampled to width x height (Size with kSizeResample), made to agree where
// the part's edge falls between pixels, so that laying them shows only the part's colours and the
// target's: every mask pixel between black and white becomes whichever is nearer; the main picture
// is black wherever the mask keeps the target, and where the mask clears it the main picture
// blends only the part's own colours (before resampling, every pixel that the mask does not clear
// wholly takes the colour of the nearest one it does). Pixels wholly inside the part come out as a
// plain resample gives them. Layers of different sizes are resampled each on its own. Returns
// kImagingOk or the imaging error.
platform::ImagingError SizePartLayers(platform::Picture& mask, platform::Picture& main, int width, int height,
                                      platform::Threads threads = platform::Threads::All());

// A part on its own, as cells and thumbnails show it: the main picture laid over its mask, so
// the part shows in its colours on white. A part without a mask gives a null picture; one
// without a main picture gives its mask.
platform::Picture ComposePart(const platform::Picture& main, const platform::Picture& mask);

} // namespace common
