#include "platform/picture/codecs/PngRowFilter.h"

#include <cstdlib>

namespace platform {

namespace {

enum Filter : uint8_t { kNone, kSub, kUp, kAverage, kPaeth };

// The neighbour nearest to left + up - upLeft, ties going to left, then up. Without branches, so
// that the loops vectorise.
uint8_t Paeth(int left, int up, int upLeft) {
    const int fromLeft = std::abs(up - upLeft);
    const int fromUp = std::abs(left - upLeft);
    const int fromUpLeft = std::abs(left + up - 2 * upLeft);
    const int upOrUpLeft = fromUp <= fromUpLeft ? up : upLeft;
    const bool nearLeft = (fromLeft <= fromUp) & (fromLeft <= fromUpLeft);
    return static_cast<uint8_t>(nearLeft ? left : upOrUpLeft);
}

// Byte `i` of the line filtered by `filter`, `left` the byte one pixel before it.
template <Filter filter> uint8_t Filtered(const uint8_t* row, const uint8_t* prior, size_t i, size_t left) {
    const int x = row[i];
    switch (filter) {
    case kNone:
        return static_cast<uint8_t>(x);
    case kSub:
        return static_cast<uint8_t>(x - row[left]);
    case kUp:
        return static_cast<uint8_t>(x - prior[i]);
    case kAverage:
        return static_cast<uint8_t>(x - ((row[left] + prior[i]) >> 1));
    default:
        return static_cast<uint8_t>(x - Paeth(row[left], prior[i], prior[left]));
    }
}

// The line's bytes under `filter`, written to `out` when given, and the sum of their absolute
// values. The loops are plain so that the compiler vectorises them.
template <Filter filter>
uint64_t Apply(const uint8_t* row, const uint8_t* prior, size_t size, size_t pixelBytes, uint8_t* out) {
    // The first pixel has zeros on its left.
    uint64_t sum = 0;
    for (size_t i = 0; i < pixelBytes && i < size; ++i) {
        uint8_t v = 0;
        switch (filter) {
        case kNone:
        case kSub:
            v = row[i];
            break;
        case kUp:
        case kPaeth: // with nothing on the left, Paeth predicts from above
            v = static_cast<uint8_t>(row[i] - prior[i]);
            break;
        default:
            v = static_cast<uint8_t>(row[i] - (prior[i] >> 1));
            break;
        }
        sum += static_cast<unsigned>(std::abs(static_cast<int8_t>(v)));
        if (out) {
            out[i] = v;
        }
    }
    for (size_t i = pixelBytes; i < size; ++i) {
        const uint8_t v = Filtered<filter>(row, prior, i, i - pixelBytes);
        sum += static_cast<unsigned>(std::abs(static_cast<int8_t>(v)));
        if (out) {
            out[i] = v;
        }
    }
    return sum;
}

} // namespace

void FilterPngRow(const uint8_t* row, const uint8_t* prior, size_t size, int pixelBytes, uint8_t* out) {
    using Filterer = uint64_t (*)(const uint8_t*, const uint8_t*, size_t, size_t, uint8_t*);
    static constexpr Filterer kFilters[] = {Apply<kNone>, Apply<kSub>, Apply<kUp>, Apply<kAverage>,
                                            Apply<kPaeth>};
    const auto bytes = static_cast<size_t>(pixelBytes);
    int best = kNone;
    uint64_t least = kFilters[kNone](row, prior, size, bytes, nullptr);
    for (int f = kSub; f <= kPaeth; ++f) {
        const uint64_t sum = kFilters[f](row, prior, size, bytes, nullptr);
        if (sum < least) {
            best = f;
            least = sum;
        }
    }
    out[0] = static_cast<uint8_t>(best);
    kFilters[best](row, prior, size, bytes, out + 1);
}

} // namespace platform
