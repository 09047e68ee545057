// Emboss: each channel from its difference to the neighbour the light comes from.
#include "platform/picture/Filters.h"
#include "platform/picture/ImagingError.h"
#include "platform/picture/PixelBuffers.h"
#include "platform/picture/PixelMap.h"
#include "platform/picture/PixelRows.h"
#include "platform/picture/Simd.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// Sixteen bytes of relief: 128 + (lit - own) x depth / 250, the quotient cut towards zero, clamped
// to 0..255. `scale` is depth / 250 in single precision: its product with a difference of at most
// 255 is off by less than 1.3e-4, while a quotient that is not whole lies at least 1 / 250 from the
// next whole number, so adding 0.002 before cutting gives the exact quotient.
inline simde__m128i Relief(simde__m128i lit, simde__m128i own, simde__m128 scale) {
    const simde__m128i zero = simde_mm_setzero_si128();
    auto half = [&](simde__m128i l, simde__m128i o) {
        const simde__m128i d = simde_mm_sub_epi16(l, o);
        const simde__m128i sign = simde_mm_srai_epi16(d, 15);
        const simde__m128i size = simde_mm_sub_epi16(simde_mm_xor_si128(d, sign), sign);
        auto quotient = [&](simde__m128i m) {
            const simde__m128 product = simde_mm_mul_ps(simde_mm_cvtepi32_ps(m), scale);
            return simde_mm_cvttps_epi32(simde_mm_add_ps(product, simde_mm_set1_ps(0.002f)));
        };
        const simde__m128i q = simde_mm_packs_epi32(quotient(simde_mm_unpacklo_epi16(size, zero)),
                                                    quotient(simde_mm_unpackhi_epi16(size, zero)));
        return simde_mm_add_epi16(simde_mm_sub_epi16(simde_mm_xor_si128(q, sign), sign),
                                  simde_mm_set1_epi16(128));
    };
    const simde__m128i lo = half(simde_mm_unpacklo_epi8(lit, zero), simde_mm_unpacklo_epi8(own, zero));
    const simde__m128i hi = half(simde_mm_unpackhi_epi8(lit, zero), simde_mm_unpackhi_epi8(own, zero));
    return simde_mm_or_si128(simde_mm_packus_epi16(lo, hi),
                             simde_mm_set1_epi32(static_cast<int>(0xFF000000u)));
}

} // namespace

ImagingError Emboss(Picture& picture, int direction, int depth, Threads threads) {
    if (const ImagingError error =
            CheckOperation(picture, InRange(direction, 0, 7) && InRange(depth, 0, 1000))) {
        return error;
    }
    // Where the light comes from, as the neighbour each pixel is compared with.
    static constexpr int kDx[8] = {0, -1, -1, -1, 0, 1, 1, 1};
    static constexpr int kDy[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
    const QImage& image = picture.pixels();
    const int width = image.width(), height = image.height();
    QImage out = NewPixels(width, height);
    if (out.isNull()) {
        return kImagingOutOfMemory;
    }
    const PixelRows src(image);
    const PixelRowsOut dst(out);
    const simde__m128 scale = simde_mm_set1_ps(static_cast<float>(depth) / 250.0f);
    const Neighbourhood reach(3); // a pixel either side, the edge pixels repeated
    ForEachBand(threads, height, width, [&](int first, int end) {
        std::vector<uint32_t> padded(static_cast<size_t>(width) + 2);
        auto load = [](const uint32_t* p) {
            return simde_mm_loadu_si128(reinterpret_cast<const simde__m128i*>(p));
        };
        for (int y = first; y < end; ++y) {
            src.PaddedRow(y + kDy[direction], reach, padded.data());
            const uint32_t* lit = padded.data() + 1 + kDx[direction];
            const uint32_t* own = src.Row(y);
            uint32_t* row = dst.Row(y);
            int x = 0;
            for (; x + 4 <= width; x += 4) {
                simde_mm_storeu_si128(reinterpret_cast<simde__m128i*>(row + x),
                                      Relief(load(lit + x), load(own + x), scale));
            }
            if (x < width) {
                uint32_t a[4] = {}, b[4] = {};
                std::copy(lit + x, lit + width, a);
                std::copy(own + x, own + width, b);
                simde_mm_storeu_si128(reinterpret_cast<simde__m128i*>(a), Relief(load(a), load(b), scale));
                std::copy_n(a, width - x, row + x);
            }
        }
    });
    picture.pixels() = std::move(out);
    picture.KeepDepthHonest(true); // channel-equal pixels stay channel-equal
    return kImagingOk;
}

} // namespace platform
