#pragma once

#include <algorithm>
#include <cstdint>

namespace platform {

// Runs `block(pixels)` in place on every whole block of `kPixels` pixels, and on the last, partial
// block through a zero-padded copy, so vector code never reads or writes past the end of a row.
template <int kPixels, class Block> void InPixelBlocks(uint32_t* pixels, int count, Block&& block) {
    int x = 0;
    for (; x + kPixels <= count; x += kPixels) {
        block(pixels + x);
    }
    if (x < count) {
        uint32_t rest[kPixels] = {};
        std::copy(pixels + x, pixels + count, rest);
        block(rest);
        std::copy_n(rest, count - x, pixels + x);
    }
}

} // namespace platform
