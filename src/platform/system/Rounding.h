#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace platform {

// Nearest whole number, halves to the even neighbour: the rounding every stored
// position, size and one-third value uses.
inline long long RoundHalfEven(double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    return static_cast<long long>(std::nearbyint(value)); // default FE_TONEAREST is half-to-even
}

// Narrows a computed value to the 16-bit fields of records and tables, saturating
// instead of wrapping so that an out-of-range value can never turn into its opposite.
inline int16_t ToInt16(long long value) {
    if (value > std::numeric_limits<int16_t>::max()) {
        return std::numeric_limits<int16_t>::max();
    }
    if (value < std::numeric_limits<int16_t>::min()) {
        return std::numeric_limits<int16_t>::min();
    }
    return static_cast<int16_t>(value);
}

inline int16_t RoundToInt16(double value) {
    return ToInt16(RoundHalfEven(value));
}

} // namespace platform
