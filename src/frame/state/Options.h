#pragma once

#include "frame/state/PartRecord.h"

#include <array>
#include <cstdint>

namespace frame {

// The options of the settings file, read at start-up and written by the options dialog.
struct Options {
    std::array<int16_t, kCategoryCount + 1>
        OverlayPartFlags{};        // per category: -1 drawn in overlay thumbnails
    int16_t OverlayMode = 0;       // non-zero: overlay thumbnails
    int16_t DefaultFaceOption = 0; // part number a new portrait gives the face categories
    int16_t StashCount = 0;        // only kept and shown back by the options dialog
};

} // namespace frame
