#include "frame/composition/PreparedLayers.h"

namespace frame {

platform::ImagingError PreparedLayers::Get(int c, bool mask, const Key& key, const Make& make,
                                           platform::Picture& layer) {
    const auto slot = std::make_pair(c, mask);
    if (const auto held = held_.find(slot); held != held_.end() && held->second.key == key) {
        layer = held->second.layer;
        return platform::kImagingOk;
    }
    held_.erase(slot);
    if (const auto error = make(layer)) {
        return error;
    }
    held_[slot] = {key, layer};
    return platform::kImagingOk;
}

} // namespace frame
