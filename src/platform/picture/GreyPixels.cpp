#include "platform/picture/GreyPixels.h"

#include "platform/picture/PixelBlocks.h"
#include "platform/picture/PixelRows.h"
#include "platform/picture/Simd.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace platform {

namespace {

constexpr int kPixels = 16; // a block: sixteen lumas fill one vector of bytes

// The lumas of four pixels in 32-bit lanes: each pair of channels weighed and added by madd, the
// two pairs of a pixel added, rounded as `Luma` rounds.
inline simde__m128i FourLumas(simde__m128i pixels) {
    const simde__m128i zero = simde_mm_setzero_si128();
    const simde__m128i weights =
        simde_mm_set_epi16(0, 77, 150, 29, 0, 77, 150, 29); // alpha, red, green, blue
    const simde__m128i lo = simde_mm_madd_epi16(simde_mm_unpacklo_epi8(pixels, zero), weights);
    const simde__m128i hi = simde_mm_madd_epi16(simde_mm_unpackhi_epi8(pixels, zero), weights);
    // Lanes 0 and 2 of each hold a whole pixel's sum once the odd lane is added to them.
    const simde__m128i loSums = simde_mm_add_epi32(lo, simde_mm_srli_epi64(lo, 32));
    const simde__m128i hiSums = simde_mm_add_epi32(hi, simde_mm_srli_epi64(hi, 32));
    const simde__m128i sums = simde_mm_castps_si128(simde_mm_shuffle_ps(
        simde_mm_castsi128_ps(loSums), simde_mm_castsi128_ps(hiSums), SIMDE_MM_SHUFFLE(2, 0, 2, 0)));
    return simde_mm_srli_epi32(simde_mm_add_epi32(sums, simde_mm_set1_epi32(128)), 8);
}

// The lumas of sixteen pixels from `in`, one a byte.
inline simde__m128i SixteenLumas(const uint32_t* in) {
    auto load = [in](int i) { return simde_mm_loadu_si128(reinterpret_cast<const simde__m128i*>(in + i)); };
    return simde_mm_packus_epi16(simde_mm_packs_epi32(FourLumas(load(0)), FourLumas(load(4))),
                                 simde_mm_packs_epi32(FourLumas(load(8)), FourLumas(load(12))));
}

// Sixteen pixels from `in` to their grey at `out`: each level repeated into the three channels of
// its pixel, alpha opaque.
inline void GreyBlock(const uint32_t* in, uint32_t* out) {
    const simde__m128i levels = SixteenLumas(in);
    const simde__m128i opaque = simde_mm_set1_epi32(static_cast<int>(0xFF000000u));
    const simde__m128i pairs[2] = {simde_mm_unpacklo_epi8(levels, levels),
                                   simde_mm_unpackhi_epi8(levels, levels)};
    for (int h = 0; h < 2; ++h) {
        auto* to = reinterpret_cast<simde__m128i*>(out + h * 8);
        simde_mm_storeu_si128(to, simde_mm_or_si128(simde_mm_unpacklo_epi16(pairs[h], pairs[h]), opaque));
        simde_mm_storeu_si128(to + 1, simde_mm_or_si128(simde_mm_unpackhi_epi16(pairs[h], pairs[h]), opaque));
    }
}

// The same through a table of the whole grey pixel for every luma.
inline void MappedGreyBlock(const uint32_t* in, uint32_t* out, const std::array<uint32_t, 256>& greys) {
    alignas(16) uint8_t level[kPixels];
    simde_mm_store_si128(reinterpret_cast<simde__m128i*>(level), SixteenLumas(in));
    // Two pixels a store: stores, not look-ups, are what a row of single pixels waits for.
    for (int i = 0; i < kPixels; i += 2) {
        const uint64_t pair = greys[level[i]] | uint64_t{greys[level[i + 1]]} << 32;
        std::memcpy(out + i, &pair, sizeof pair);
    }
}

} // namespace

void Lumas(const uint32_t* in, uint8_t* out, int count) {
    int x = 0;
    for (; x + kPixels <= count; x += kPixels) {
        simde_mm_storeu_si128(reinterpret_cast<simde__m128i*>(out + x), SixteenLumas(in + x));
    }
    if (x < count) {
        uint32_t rest[kPixels] = {};
        uint8_t levels[kPixels];
        std::copy(in + x, in + count, rest);
        simde_mm_storeu_si128(reinterpret_cast<simde__m128i*>(levels), SixteenLumas(rest));
        std::copy_n(levels, count - x, out + x);
    }
}

QImage GreyLevels(const QImage& rgb32) {
    QImage grey(rgb32.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < grey.height(); ++y) {
        Lumas(reinterpret_cast<const uint32_t*>(rgb32.constScanLine(y)), grey.scanLine(y), grey.width());
    }
    return grey;
}

void MakeGrey(QImage& image, const ChannelTable* table, Threads threads) {
    std::array<uint32_t, 256> greys{};
    for (int v = 0; v < 256; ++v) {
        greys[v] = 0xFF000000u | uint32_t{table ? (*table)[v] : static_cast<uint8_t>(v)} * 0x010101u;
    }
    auto block = [&greys, table](const uint32_t* in, uint32_t* out) {
        table ? MappedGreyBlock(in, out, greys) : GreyBlock(in, out);
    };
    const PixelRowsOut rows(image);
    const int width = image.width();
    ForEachBand(threads, image.height(), width, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            InPixelBlocks<kPixels>(rows.Row(y), width, [&block](uint32_t* pixels) { block(pixels, pixels); });
        }
    });
}

} // namespace platform
