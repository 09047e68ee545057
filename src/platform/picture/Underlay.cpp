// The underlay: every pixel multiplied by the texture's pixel under it.
#include "platform/picture/Filters.h"
#include "platform/picture/ImagingError.h"
#include "platform/picture/PixelRows.h"
#include "platform/picture/Resample.h"
#include "platform/picture/Simd.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// Each byte of eight 16-bit lanes times its partner, divided by 255 and rounded: (a b + 127) / 255
// is exactly the high half of (a b + 127) x 0x8081, shifted right by 7, for every pair of bytes.
inline simde__m128i MultiplyLanes(simde__m128i a, simde__m128i b) {
    const simde__m128i t = simde_mm_add_epi16(simde_mm_mullo_epi16(a, b), simde_mm_set1_epi16(127));
    return simde_mm_srli_epi16(simde_mm_mulhi_epu16(t, simde_mm_set1_epi16(static_cast<short>(0x8081))), 7);
}

inline simde__m128i MultiplyPixels(simde__m128i a, simde__m128i b) {
    const simde__m128i zero = simde_mm_setzero_si128();
    const simde__m128i lo = MultiplyLanes(simde_mm_unpacklo_epi8(a, zero), simde_mm_unpacklo_epi8(b, zero));
    const simde__m128i hi = MultiplyLanes(simde_mm_unpackhi_epi8(a, zero), simde_mm_unpackhi_epi8(b, zero));
    return simde_mm_or_si128(simde_mm_packus_epi16(lo, hi),
                             simde_mm_set1_epi32(static_cast<int>(0xFF000000u)));
}

// `count` pixels of `row` multiplied by those of `texture`.
void MultiplyRun(uint32_t* row, const uint32_t* texture, int count) {
    auto load = [](const uint32_t* p) {
        return simde_mm_loadu_si128(reinterpret_cast<const simde__m128i*>(p));
    };
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        simde_mm_storeu_si128(reinterpret_cast<simde__m128i*>(row + x),
                              MultiplyPixels(load(row + x), load(texture + x)));
    }
    if (x < count) {
        uint32_t a[4] = {}, b[4] = {};
        std::copy(row + x, row + count, a);
        std::copy(texture + x, texture + count, b);
        simde_mm_storeu_si128(reinterpret_cast<simde__m128i*>(a), MultiplyPixels(load(a), load(b)));
        std::copy_n(a, count - x, row + x);
    }
}

} // namespace

ImagingError Underlay(Picture& picture, const Picture& underlay, UnderlayMode mode, Threads threads) {
    if (picture.IsNull() || underlay.IsNull()) {
        return kImagingNoBitmap;
    }
    if (mode != kUnderlayTile && mode != kUnderlayStretch) {
        return kImagingBadParameter;
    }
    QImage& image = picture.pixels();
    Picture texture = underlay;
    if (mode == kUnderlayStretch) {
        if (const ImagingError error = Size(texture, image.width(), image.height(), kSizeResample, threads)) {
            return error;
        }
    }
    const PixelRows under(texture.pixels());
    const PixelRowsOut rows(image);
    const int width = image.width();
    ForEachBand(threads, image.height(), width, [&](int first, int end) {
        // A texture narrower than the picture repeats from its left edge: its row is laid out
        // across the whole width first, so the multiplication runs in one go.
        std::vector<uint32_t> repeated(under.Width() < width ? width : 0);
        for (int y = first; y < end; ++y) {
            const uint32_t* tile = under.Row(y % under.Height());
            for (int x = 0; x < static_cast<int>(repeated.size()); x += under.Width()) {
                std::copy_n(tile, std::min(under.Width(), width - x), repeated.data() + x);
            }
            MultiplyRun(rows.Row(y), repeated.empty() ? tile : repeated.data(), width);
        }
    });
    picture.KeepDepthHonest(underlay.IsGray());
    return kImagingOk;
}

} // namespace platform
