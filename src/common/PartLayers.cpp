#include "common/PartLayers.h"

namespace common {

platform::ImagingError LayPart(platform::CombineBatch& target, double left, double top, double width,
                               double height, const platform::Picture& mask, const platform::Picture& main,
                               double srcLeft, double srcTop) {
    for (const PartLayer& layer : kPartLayers) {
        if (const auto error =
                target.Add(left, top, width, height, layer.Of(mask, main), srcLeft, srcTop, layer.flags)) {
            return error;
        }
    }
    return platform::kImagingOk;
}

platform::ImagingError LayPart(platform::Picture& target, double left, double top, double width,
                               double height, const platform::Picture& mask, const platform::Picture& main,
                               double srcLeft, double srcTop) {
    return platform::LaidAtOnce(target, [&](platform::CombineBatch& batch) {
        return LayPart(batch, left, top, width, height, mask, main, srcLeft, srcTop);
    });
}

platform::Picture ComposePart(const platform::Picture& main, const platform::Picture& mask) {
    platform::Picture result = mask;
    if (result.IsNull() || main.IsNull()) {
        return result;
    }
    // Both pictures are there, so only a lack of memory can stop this; the mask alone then shows
    // the part's outline, which is all a preview needs.
    static_cast<void>(
        platform::Combine(result, 0, 0, result.Width(), result.Height(), main, 0, 0, kMainLayer.flags));
    return result;
}

} // namespace common
