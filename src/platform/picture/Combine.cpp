#include "platform/picture/Combine.h"

#include "platform/picture/ImagingError.h"
#include "platform/system/Rounding.h"

#include <algorithm>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {

constexpr uint32_t kRgbMask = 0x00FFFFFFu;
constexpr uint32_t kAlpha = 0xFF000000u;

// A modifier nibble as masks: value' = ((value & keep) | set) ^ flip.
struct Modifier {
    uint32_t keep = kRgbMask;
    uint32_t set = 0;
    uint32_t flip = 0;
};

Modifier ModifierOf(int nibble) {
    switch (nibble) {
    case 1:
        return {kRgbMask, 0, kRgbMask};
    case 2:
        return {0, 0, 0};
    case 3:
        return {0, kRgbMask, 0};
    default:
        return {};
    }
}

// Per-byte saturating add of two packed RGB values without leaving the register.
inline uint32_t AddSaturated(uint32_t a, uint32_t b) {
    const uint32_t low = (a & 0x7F7F7F7Fu) + (b & 0x7F7F7F7Fu);
    const uint32_t carry = ((a & b) | (low & (a ^ b))) & 0x80808080u;
    return (low ^ ((a ^ b) & 0x80808080u)) | ((carry >> 7) * 0xFFu);
}

template <int Op> inline uint32_t CombinePixel(uint32_t s, uint32_t d, Modifier sm, Modifier dm) {
    const uint32_t a = ((s & sm.keep) | sm.set) ^ sm.flip;
    const uint32_t b = ((d & dm.keep) | dm.set) ^ dm.flip;
    uint32_t r;
    if constexpr (Op == 0) {
        r = a & b;
    } else if constexpr (Op == 1) {
        r = a | b;
    } else if constexpr (Op == 2) {
        r = a ^ b;
    } else {
        r = AddSaturated(a & kRgbMask, b & kRgbMask);
    }
    return (r & kRgbMask) | kAlpha;
}

// Rows go four pixels at a time in SIMD registers where there are some, then the rest one by one.
template <int Op>
void CombineRows(QImage& dst, int dx, int dy, const QImage& src, int sx, int sy, int w, int h, Modifier sm,
                 Modifier dm) {
    for (int y = 0; y < h; ++y) {
        auto* d = reinterpret_cast<uint32_t*>(dst.scanLine(dy + y)) + dx;
        const auto* s = reinterpret_cast<const uint32_t*>(src.constScanLine(sy + y)) + sx;
        int x = 0;
#if defined(__SSE2__)
        {
            auto vec = [](uint32_t v) { return _mm_set1_epi32(static_cast<int>(v)); };
            const __m128i sKeep = vec(sm.keep), sSet = vec(sm.set), sFlip = vec(sm.flip);
            const __m128i dKeep = vec(dm.keep), dSet = vec(dm.set), dFlip = vec(dm.flip);
            const __m128i rgb = vec(kRgbMask), alpha = vec(kAlpha);
            for (; x + 4 <= w; x += 4) {
                const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
                const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
                const __m128i a = _mm_xor_si128(_mm_or_si128(_mm_and_si128(sv, sKeep), sSet), sFlip);
                const __m128i b = _mm_xor_si128(_mm_or_si128(_mm_and_si128(dv, dKeep), dSet), dFlip);
                __m128i r;
                if constexpr (Op == 0) {
                    r = _mm_and_si128(a, b);
                } else if constexpr (Op == 1) {
                    r = _mm_or_si128(a, b);
                } else if constexpr (Op == 2) {
                    r = _mm_xor_si128(a, b);
                } else {
                    r = _mm_adds_epu8(_mm_and_si128(a, rgb), _mm_and_si128(b, rgb));
                }
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x),
                                 _mm_or_si128(_mm_and_si128(r, rgb), alpha));
            }
        }
#endif
        for (; x < w; ++x) {
            d[x] = CombinePixel<Op>(s[x], d[x], sm, dm);
        }
    }
}

// Whole pixels, halves to even; values far outside any picture are held where they cannot overflow.
long long RoundCoordinate(double v) {
    return RoundHalfEven(std::clamp(v, -1e9, 1e9));
}

} // namespace

ImagingError Combine(Picture& target, double dstLeft, double dstTop, double dstWidth, double dstHeight,
                     const Picture& source, double srcLeft, double srcTop, int flags) {
    if (target.IsNull() || source.IsNull()) {
        return kImagingNoBitmap;
    }
    const int op = (flags >> 8) & 0xF;
    if (op > 3 || (flags & ~0xFFF) != 0) {
        return kImagingBadParameter;
    }
    long long dx = RoundCoordinate(dstLeft), dy = RoundCoordinate(dstTop);
    long long w = RoundCoordinate(dstWidth), h = RoundCoordinate(dstHeight);
    long long sx = RoundCoordinate(srcLeft), sy = RoundCoordinate(srcTop);

    // Clip the left and top edges of both rectangles, moving the other along.
    const long long cutX = std::max({0LL, -dx, -sx});
    const long long cutY = std::max({0LL, -dy, -sy});
    dx += cutX, sx += cutX, w -= cutX;
    dy += cutY, sy += cutY, h -= cutY;
    w = std::min({w, target.Width() - dx, source.Width() - sx});
    h = std::min({h, target.Height() - dy, source.Height() - sy});
    if (w <= 0 || h <= 0) {
        return kImagingOk;
    }

    QImage& dst = target.pixels();
    const QImage& src = source.pixels();
    const Modifier sm = ModifierOf(flags & 0xF);
    const Modifier dm = ModifierOf((flags >> 4) & 0xF);
    const int ix = static_cast<int>(dx), iy = static_cast<int>(dy), jx = static_cast<int>(sx),
              jy = static_cast<int>(sy), iw = static_cast<int>(w), ih = static_cast<int>(h);
    switch (op) {
    case 0:
        CombineRows<0>(dst, ix, iy, src, jx, jy, iw, ih, sm, dm);
        break;
    case 1:
        CombineRows<1>(dst, ix, iy, src, jx, jy, iw, ih, sm, dm);
        break;
    case 2:
        CombineRows<2>(dst, ix, iy, src, jx, jy, iw, ih, sm, dm);
        break;
    default:
        CombineRows<3>(dst, ix, iy, src, jx, jy, iw, ih, sm, dm);
        break;
    }
    target.KeepDepthHonest(source.IsGray());
    return kImagingOk;
}

} // namespace platform
