#pragma once

#include <cstdint>

namespace platform {

// Widens `lo` and `hi` to take in every red, green and blue level of `count` pixels (alpha is
// left out).
void WidenLevelRange(const uint32_t* pixels, int count, int& lo, int& hi);

} // namespace platform
