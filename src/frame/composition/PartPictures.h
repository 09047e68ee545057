#pragma once

#include "frame/state/PartRecord.h"
#include "platform/picture/Picture.h"

#include <array>

namespace frame {

// Two pictures per category: category c keeps its mask at index 2c-2 and its main picture
// (the part's colours on black) at 2c-1.
using PartPictureArray = std::array<platform::Picture, 2 * kCategoryCount>;

inline constexpr int MaskIndex(int c) {
    return 2 * c - 2;
}
inline constexpr int MainIndex(int c) {
    return 2 * c - 1;
}

// The part pictures of the portrait: as stored in the full-size rows (after the part's colour
// variant) and in the one-third rows. The composer owns one set.
struct PartPictures {
    PartPictureArray Part_Lead;
    PartPictureArray SmallPart;
};

} // namespace frame
