/*
 * Serves layer requests from a map with one entry per category and layer, and calls the maker when
 * the entry is missing or was made for another key. Get and GetBoth share that map, so each
 * replaces what the other kept for the same layer.
 */
#include "frame/composition/PreparedLayers.h"

namespace frame {

platform::ImagingError PreparedLayers::Get(int c, bool mask, const Key& key, const Make& make,
                                           platform::Picture& layer) {
    const auto slot = std::make_pair(c, mask);
    if (const auto held = held_.find(slot); held != held_.end() && held->second.key == key) {
        layer = held->second.layer;
        return platform::kImagingOk;
    }
    // Dropped before making, so that a failed make leaves no outdated entry behind.
    held_.erase(slot);
    if (const auto error = make(layer)) {
        return error;
    }
    held_[slot] = {key, layer};
    return platform::kImagingOk;
}

platform::ImagingError PreparedLayers::GetBoth(int c, const Key& key, const MakeBoth& make,
                                               platform::Picture& mask, platform::Picture& main) {
    const auto maskSlot = std::make_pair(c, true);
    const auto mainSlot = std::make_pair(c, false);
    const auto heldMask = held_.find(maskSlot);
    const auto heldMain = held_.find(mainSlot);
    if (heldMask != held_.end() && heldMain != held_.end() && heldMask->second.key == key &&
        heldMain->second.key == key) {
        mask = heldMask->second.layer;
        main = heldMain->second.layer;
        return platform::kImagingOk;
    }
    // One missing or differing half is enough to drop and remake both, since the pair comes from a
    // single call of `make`.
    held_.erase(maskSlot);
    held_.erase(mainSlot);
    if (const auto error = make(mask, main)) {
        return error;
    }
    held_[maskSlot] = {key, mask};
    held_[mainSlot] = {key, main};
    return platform::kImagingOk;
}

} // namespace frame
