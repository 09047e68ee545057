// The mosaic: square tiles from the top-left corner, each in its mean colour.
#include "platform/picture/Filters.h"
#include "platform/picture/ImagingError.h"
#include "platform/picture/PixelMap.h"
#include "platform/picture/PixelRows.h"
#include "platform/picture/Simd.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// Adds the bytes of `row` to the column sums. A tile is at most 256 rows high, so a column sum
// (at most 256 x 255) fits 16 bits.
void AddRow(const uint32_t* row, uint16_t* columns, int width) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(row);
    const simde__m128i zero = simde_mm_setzero_si128();
    int i = 0;
    for (; i + 16 <= width * 4; i += 16) {
        const simde__m128i in = simde_mm_loadu_si128(reinterpret_cast<const simde__m128i*>(bytes + i));
        auto* lo = reinterpret_cast<simde__m128i*>(columns + i);
        simde_mm_storeu_si128(lo,
                              simde_mm_add_epi16(simde_mm_loadu_si128(lo), simde_mm_unpacklo_epi8(in, zero)));
        simde_mm_storeu_si128(
            lo + 1, simde_mm_add_epi16(simde_mm_loadu_si128(lo + 1), simde_mm_unpackhi_epi8(in, zero)));
    }
    for (; i < width * 4; ++i) {
        columns[i] = static_cast<uint16_t>(columns[i] + bytes[i]);
    }
}

// The rounded mean colour of the columns left..right-1 of the column sums over `area` pixels.
uint32_t MeanColour(const uint16_t* columns, int left, int right, long long area) {
    simde__m128i sums = simde_mm_setzero_si128();
    for (int x = left; x < right; ++x) {
        const simde__m128i column =
            simde_mm_loadl_epi64(reinterpret_cast<const simde__m128i*>(columns + x * 4));
        sums = simde_mm_add_epi32(sums, simde_mm_unpacklo_epi16(column, simde_mm_setzero_si128()));
    }
    alignas(16) uint32_t sum[4]; // blue, green, red, alpha: the picture's byte order
    simde_mm_store_si128(reinterpret_cast<simde__m128i*>(sum), sums);
    auto mean = [area](uint32_t s) { return static_cast<uint32_t>((s + area / 2) / area); };
    return 0xFF000000u | mean(sum[2]) << 16 | mean(sum[1]) << 8 | mean(sum[0]);
}

} // namespace

ImagingError Mosaic(Picture& picture, int size, Threads threads) {
    if (const ImagingError error = CheckOperation(picture, InRange(size, 1, 256))) {
        return error;
    }
    QImage& image = picture.pixels();
    const PixelRowsOut rows(image);
    const int width = image.width(), height = image.height();
    const int tileRows = (height + size - 1) / size;
    ForEachBand(threads, tileRows, int64_t{width} * size, [&](int firstTile, int endTile) {
        // Each row of tiles is summed down its columns first, so its rows are read once, in order.
        std::vector<uint16_t> columns(static_cast<size_t>(width) * 4);
        for (int top = firstTile * size; top < std::min(endTile * size, height); top += size) {
            const int bottom = std::min(top + size, height);
            std::fill(columns.begin(), columns.end(), 0);
            for (int y = top; y < bottom; ++y) {
                AddRow(rows.Row(y), columns.data(), width);
            }
            for (int left = 0; left < width; left += size) {
                const int right = std::min(left + size, width);
                const uint32_t mean = MeanColour(columns.data(), left, right,
                                                 static_cast<long long>(bottom - top) * (right - left));
                for (int y = top; y < bottom; ++y) {
                    std::fill(rows.Row(y) + left, rows.Row(y) + right, mean);
                }
            }
        }
    });
    picture.KeepDepthHonest(true); // channel-equal pixels stay channel-equal
    return kImagingOk;
}

} // namespace platform
