#pragma once

#include "frame/state/PortraitState.h"
#include "palette/ThumbnailPager.h"

#include <array>

namespace palette {

// The thumbnails that show the part in the portrait; for eyes and eyebrows also the part of
// a left partner that is in the portrait without its right part. Blank slots are never marked.
std::array<bool, kSlotCount> UsedThumbnails(const frame::PortraitState& portrait, int category,
                                            const ThumbSlots& shown);

} // namespace palette
