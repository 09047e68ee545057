// The filters built on the sum of each pixel's square neighbourhood: average, sharpen and the
// Laplacian edge filter.
#include "platform/picture/Filters.h"
#include "platform/picture/ImagingError.h"
#include "platform/picture/PixelBuffers.h"
#include "platform/picture/PixelMap.h"
#include "platform/picture/PixelRows.h"
#include "platform/picture/Simd.h"

#include <algorithm>

namespace platform {

namespace {

// Sums of every byte (alpha included) of the pixels over each pixel's neighbourhood, for one row
// after the other down a band. Only a row of column sums is kept: moving down a row adds the row
// that enters the neighbourhood and takes away the one that leaves it. A column sum is at most
// 64 x 255, so it fits 16 bits and eight of them go in a vector.
class BoxSums {
public:
    BoxSums(const PixelRows& src, Neighbourhood n, int firstRow)
        : src_(src), n_(n), y_(firstRow), bytes_(src.Width() * 4), columns_(static_cast<size_t>(bytes_), 0),
          padded_(static_cast<size_t>(src.Width() + n.size) * 4, 0),
          sums_(static_cast<size_t>(src.Width() + 3) / 4 * 16, 0) {
        for (int k = n.lo; k <= n.hi; ++k) {
            const auto* row = reinterpret_cast<const uint8_t*>(src.ClampedRow(firstRow + k));
            for (int i = 0; i < bytes_; ++i) {
                columns_[i] = static_cast<uint16_t>(columns_[i] + row[i]);
            }
        }
    }

    // The sums of the present row, four a pixel in the picture's byte order, followed by room up
    // to a whole number of four pixels.
    const uint32_t* Sums() {
        const int width = src_.Width();
        uint16_t* p = padded_.data();
        for (int i = 0; i < -n_.lo; ++i) {
            std::copy_n(columns_.data(), 4, p + i * 4);
        }
        std::copy_n(columns_.data(), bytes_, p - n_.lo * 4);
        for (int i = 0; i < n_.hi; ++i) {
            std::copy_n(columns_.data() + bytes_ - 4, 4, p + (width - n_.lo + i) * 4);
        }
        const simde__m128i zero = simde_mm_setzero_si128();
        auto pixel = [&](int x) {
            return simde_mm_unpacklo_epi16(
                simde_mm_loadl_epi64(reinterpret_cast<const simde__m128i*>(p + x * 4)), zero);
        };
        simde__m128i s = zero;
        for (int k = 0; k < n_.size; ++k) {
            s = simde_mm_add_epi32(s, pixel(k));
        }
        auto* out = reinterpret_cast<simde__m128i*>(sums_.data());
        for (int x = 0; x < width; ++x) {
            simde_mm_storeu_si128(out + x, s);
            s = simde_mm_sub_epi32(simde_mm_add_epi32(s, pixel(x + n_.size)), pixel(x));
        }
        return sums_.data();
    }

    // Moves on to the next row down.
    void Next() {
        const auto* enter = reinterpret_cast<const uint8_t*>(src_.ClampedRow(y_ + 1 + n_.hi));
        const auto* leave = reinterpret_cast<const uint8_t*>(src_.ClampedRow(y_ + n_.lo));
        uint16_t* c = columns_.data();
        const simde__m128i zero = simde_mm_setzero_si128();
        int i = 0;
        for (; i + 8 <= bytes_; i += 8) {
            auto* at = reinterpret_cast<simde__m128i*>(c + i);
            const simde__m128i in = simde_mm_unpacklo_epi8(
                simde_mm_loadl_epi64(reinterpret_cast<const simde__m128i*>(enter + i)), zero);
            const simde__m128i out = simde_mm_unpacklo_epi8(
                simde_mm_loadl_epi64(reinterpret_cast<const simde__m128i*>(leave + i)), zero);
            simde_mm_storeu_si128(at,
                                  simde_mm_sub_epi16(simde_mm_add_epi16(simde_mm_loadu_si128(at), in), out));
        }
        for (; i < bytes_; ++i) {
            c[i] = static_cast<uint16_t>(c[i] + enter[i] - leave[i]);
        }
        ++y_;
    }

private:
    const PixelRows& src_;
    Neighbourhood n_;
    int y_, bytes_;
    std::vector<uint16_t> columns_, padded_;
    std::vector<uint32_t> sums_;
};

// Four bytes of a pixel as four 32-bit lanes.
inline simde__m128i Widen(uint32_t pixel) {
    const simde__m128i zero = simde_mm_setzero_si128();
    return simde_mm_unpacklo_epi16(
        simde_mm_unpacklo_epi8(simde_mm_cvtsi32_si128(static_cast<int>(pixel)), zero), zero);
}

// Four pixels from their bytes' 32-bit lanes, each lane clamped to 0..255, alpha made opaque.
inline simde__m128i Narrow(simde__m128i a, simde__m128i b, simde__m128i c, simde__m128i d) {
    const simde__m128i bytes = simde_mm_packus_epi16(simde_mm_packs_epi32(a, b), simde_mm_packs_epi32(c, d));
    return simde_mm_or_si128(bytes, simde_mm_set1_epi32(static_cast<int>(0xFF000000u)));
}

// Nine times each lane of `v` less the lane of `sum`: the 3 x 3 filters' difference from the mean.
inline simde__m128i NineTimesLess(simde__m128i v, simde__m128i sum) {
    return simde_mm_sub_epi32(simde_mm_add_epi32(simde_mm_slli_epi32(v, 3), v), sum);
}

// A new picture whose every byte is `finish(sums of its neighbourhood, own values)`, computed on the
// four bytes of a pixel at once as 32-bit lanes and clamped to 0..255; the rows split among the
// threads. Null when memory runs out.
template <class Finish> QImage BoxFiltered(const QImage& image, int size, Threads threads, Finish finish) {
    QImage out = NewPixels(image.width(), image.height());
    if (out.isNull()) {
        return out;
    }
    const PixelRows src(image);
    const PixelRowsOut dst(out);
    const Neighbourhood n(size);
    const int width = image.width();
    ForEachBand(threads, image.height(), int64_t{width} * 2, [&](int first, int end) {
        BoxSums box(src, n, first);
        for (int y = first; y < end; ++y) {
            if (y > first) {
                box.Next();
            }
            const auto* sums = reinterpret_cast<const simde__m128i*>(box.Sums());
            const uint32_t* own = src.Row(y);
            uint32_t* row = dst.Row(y);
            auto four = [&](int x, const uint32_t* pixels) {
                return Narrow(finish(simde_mm_loadu_si128(sums + x), Widen(pixels[0])),
                              finish(simde_mm_loadu_si128(sums + x + 1), Widen(pixels[1])),
                              finish(simde_mm_loadu_si128(sums + x + 2), Widen(pixels[2])),
                              finish(simde_mm_loadu_si128(sums + x + 3), Widen(pixels[3])));
            };
            int x = 0;
            for (; x + 4 <= width; x += 4) {
                simde_mm_storeu_si128(reinterpret_cast<simde__m128i*>(row + x), four(x, own + x));
            }
            if (x < width) {
                // The last pixels through a block of four whose unused part is never written back.
                uint32_t block[4] = {};
                std::copy(own + x, own + width, block);
                simde_mm_storeu_si128(reinterpret_cast<simde__m128i*>(block), four(x, block));
                std::copy_n(block, width - x, row + x);
            }
        }
    });
    return out;
}

// Puts the filtered pixels in place; false when there was no memory for them.
bool Replace(Picture& picture, QImage filtered) {
    if (filtered.isNull()) {
        return false;
    }
    picture.pixels() = std::move(filtered);
    picture.KeepDepthHonest(true); // channel-wise: channel-equal pixels stay channel-equal
    return true;
}

} // namespace

ImagingError Average(Picture& picture, int size, Threads threads) {
    if (const ImagingError error = CheckOperation(picture, InRange(size, 1, 64))) {
        return error;
    }
    if (size == 1) {
        picture.KeepDepthHonest(true);
        return kImagingOk;
    }
    // The rounded mean (sum + area / 2) / area as a multiplication: sums stay below 2^20 and the
    // area is at most 2^12, so a 32-bit reciprocal rounded up gives the exact quotient.
    const uint32_t area = static_cast<uint32_t>(size * size);
    const uint64_t reciprocal = ((uint64_t{1} << 32) + area - 1) / area;
    const simde__m128i half = simde_mm_set1_epi32(static_cast<int>(area / 2));
    const simde__m128i factor = simde_mm_set1_epi32(static_cast<int>(reciprocal));
    auto mean = [=](simde__m128i sum, simde__m128i) {
        // The high halves of the 64-bit products, taken from the even and the odd lanes apart.
        const simde__m128i t = simde_mm_add_epi32(sum, half);
        const simde__m128i even = simde_mm_srli_epi64(simde_mm_mul_epu32(t, factor), 32);
        const simde__m128i odd = simde_mm_mul_epu32(simde_mm_srli_epi64(t, 32), factor);
        return simde_mm_or_si128(even, simde_mm_and_si128(odd, simde_mm_set_epi32(-1, 0, -1, 0)));
    };
    return Replace(picture, BoxFiltered(picture.pixels(), size, threads, mean)) ? kImagingOk
                                                                                : kImagingOutOfMemory;
}

ImagingError Sharpen(Picture& picture, int change, Threads threads) {
    if (const ImagingError error = CheckOperation(picture, InRange(change, -1000, 1000))) {
        return error;
    }
    // Unsharp masking against the 3 x 3 mean; a negative amount blends towards the mean instead.
    // The change is amount x (nine times the value less the 3 x 3 sum) / 9000, rounded half away
    // from zero. In single precision that product and the quotient's distance from a whole number
    // are far above the rounding error, so the whole part of (|product| + 4500) / 9000 is exact.
    const int amount = change > 0 ? change * 2 : change; // thousandths
    const simde__m128 scale = simde_mm_set1_ps(static_cast<float>(amount));
    auto sharpen = [=](simde__m128i sum, simde__m128i v) {
        const simde__m128 product = simde_mm_mul_ps(simde_mm_cvtepi32_ps(NineTimesLess(v, sum)), scale);
        const simde__m128i sign = simde_mm_srai_epi32(simde_mm_castps_si128(product), 31);
        const simde__m128 magnitude =
            simde_mm_add_ps(simde_mm_andnot_ps(simde_mm_set1_ps(-0.0f), product), simde_mm_set1_ps(4500.0f));
        const simde__m128i step =
            simde_mm_cvttps_epi32(simde_mm_div_ps(magnitude, simde_mm_set1_ps(9000.0f)));
        return simde_mm_add_epi32(v, simde_mm_sub_epi32(simde_mm_xor_si128(step, sign), sign));
    };
    return Replace(picture, BoxFiltered(picture.pixels(), 3, threads, sharpen)) ? kImagingOk
                                                                                : kImagingOutOfMemory;
}

ImagingError EdgeFilter(Picture& picture, EdgeFilterKind kind, Threads threads) {
    if (picture.IsNull()) {
        return kImagingNoBitmap;
    }
    if (kind != kEdgeLaplacian) {
        return kImagingBadParameter;
    }
    // Eight times the pixel less its eight neighbours, as a magnitude: flat areas become black.
    auto edge = [](simde__m128i sum, simde__m128i v) {
        const simde__m128i d = NineTimesLess(v, sum);
        const simde__m128i sign = simde_mm_srai_epi32(d, 31);
        return simde_mm_sub_epi32(simde_mm_xor_si128(d, sign), sign);
    };
    return Replace(picture, BoxFiltered(picture.pixels(), 3, threads, edge)) ? kImagingOk
                                                                             : kImagingOutOfMemory;
}

} // namespace platform
