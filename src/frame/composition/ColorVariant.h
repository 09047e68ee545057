#pragma once

#include "platform/picture/Picture.h"

namespace frame {

// Recolours a part's main picture in place for a skin tone (0 as drawn, 1 stronger colour,
// 2 lighter) or a hair colour (3 darker, 4 grey, 5 as drawn); any other variant and an empty
// picture are left alone. Never applied to a mask. Returns kImagingOk or the imaging error.
platform::ImagingError ApplyColorVariant(platform::Picture& target, int variant);

// The hair colour a new portrait starts with.
inline constexpr int kDefaultHairVariant = 3;

} // namespace frame
