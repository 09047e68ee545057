#include "platform/picture/LevelRange.h"
#include "platform/picture/Simd.h"

#include <algorithm>

namespace platform {

namespace {

constexpr int kPixels = 16; // four vectors a step, so the minima and maxima do not wait on each other

// The smallest byte of a vector, and the largest.
inline int SmallestByte(simde__m128i v) {
    v = simde_mm_min_epu8(v, simde_mm_srli_si128(v, 8));
    v = simde_mm_min_epu8(v, simde_mm_srli_si128(v, 4));
    v = simde_mm_min_epu8(v, simde_mm_srli_si128(v, 2));
    v = simde_mm_min_epu8(v, simde_mm_srli_si128(v, 1));
    return simde_mm_cvtsi128_si32(v) & 0xFF;
}

inline int LargestByte(simde__m128i v) {
    v = simde_mm_max_epu8(v, simde_mm_srli_si128(v, 8));
    v = simde_mm_max_epu8(v, simde_mm_srli_si128(v, 4));
    v = simde_mm_max_epu8(v, simde_mm_srli_si128(v, 2));
    v = simde_mm_max_epu8(v, simde_mm_srli_si128(v, 1));
    return simde_mm_cvtsi128_si32(v) & 0xFF;
}

} // namespace

void WidenLevelRange(const uint32_t* pixels, int count, int& lo, int& hi) {
    if (count <= 0) {
        return;
    }
    // Alpha is raised to 255 for the minima and cleared for the maxima, so it changes neither.
    const simde__m128i alpha = simde_mm_set1_epi32(static_cast<int>(0xFF000000u));
    simde__m128i lows[4], highs[4];
    std::fill_n(lows, 4, simde_mm_set1_epi8(-1));
    std::fill_n(highs, 4, simde_mm_setzero_si128());
    auto take = [&](const uint32_t* block) {
        for (int i = 0; i < 4; ++i) {
            const simde__m128i v = simde_mm_loadu_si128(reinterpret_cast<const simde__m128i*>(block + 4 * i));
            lows[i] = simde_mm_min_epu8(lows[i], simde_mm_or_si128(v, alpha));
            highs[i] = simde_mm_max_epu8(highs[i], simde_mm_andnot_si128(alpha, v));
        }
    };
    int x = 0;
    for (; x + kPixels <= count; x += kPixels) {
        take(pixels + x);
    }
    if (x < count) {
        uint32_t rest[kPixels];
        std::fill(std::copy(pixels + x, pixels + count, rest), rest + kPixels, pixels[x]); // adds no level
        take(rest);
    }
    const simde__m128i low =
        simde_mm_min_epu8(simde_mm_min_epu8(lows[0], lows[1]), simde_mm_min_epu8(lows[2], lows[3]));
    const simde__m128i high =
        simde_mm_max_epu8(simde_mm_max_epu8(highs[0], highs[1]), simde_mm_max_epu8(highs[2], highs[3]));
    lo = std::min(lo, SmallestByte(low));
    hi = std::max(hi, LargestByte(high));
}

} // namespace platform
