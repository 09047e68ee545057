// The filters built on the sum of each pixel's square neighbourhood: average, sharpen and the
// Laplacian edge filter.
#include "platform/picture/Filters.h"
#include "platform/picture/ImagingError.h"
#include "platform/picture/PixelBuffers.h"
#include "platform/picture/PixelMap.h"
#include "platform/picture/PixelRows.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace platform {

namespace {

constexpr int kBlock = 64; // bytes a fixed-length inner loop handles, so the compiler makes it SIMD

// Sums of every byte (alpha included) of the pixels over each pixel's neighbourhood, for one row
// after the other down a band. Only a row of column sums is kept: moving down a row adds the row
// that enters the neighbourhood and takes away the one that leaves it.
class BoxSums {
public:
    BoxSums(const PixelRows& src, Neighbourhood n, int firstRow)
        : src_(src), n_(n), y_(firstRow), bytes_(src.Width() * 4),
          columns_(static_cast<size_t>(bytes_ + kBlock), 0),
          padded_(static_cast<size_t>(src.Width() + n.size) * 4, 0), sums_(static_cast<size_t>(bytes_)) {
        for (int k = n.lo; k <= n.hi; ++k) {
            const auto* row = reinterpret_cast<const uint8_t*>(src.ClampedRow(firstRow + k));
            for (int i = 0; i < bytes_; ++i) {
                columns_[i] += row[i];
            }
        }
    }

    // The sums of the present row, four a pixel in the picture's byte order.
    const uint32_t* Sums() {
        const int width = src_.Width();
        uint32_t* p = padded_.data();
        for (int i = 0; i < -n_.lo; ++i) {
            std::copy_n(columns_.data(), 4, p + i * 4);
        }
        std::copy_n(columns_.data(), bytes_, p - n_.lo * 4);
        for (int i = 0; i < n_.hi; ++i) {
            std::copy_n(columns_.data() + bytes_ - 4, 4, p + (width - n_.lo + i) * 4);
        }
        std::array<uint32_t, 4> s{};
        for (int k = 0; k < n_.size; ++k) {
            for (int l = 0; l < 4; ++l) {
                s[l] += p[k * 4 + l];
            }
        }
        const uint32_t* enter = p + n_.size * 4;
        for (int x = 0; x < width; ++x) {
            for (int l = 0; l < 4; ++l) {
                sums_[x * 4 + l] = s[l];
                s[l] += enter[x * 4 + l] - p[x * 4 + l];
            }
        }
        return sums_.data();
    }

    // Moves on to the next row down.
    void Next() {
        const auto* enter = reinterpret_cast<const uint8_t*>(src_.ClampedRow(y_ + 1 + n_.hi));
        const auto* leave = reinterpret_cast<const uint8_t*>(src_.ClampedRow(y_ + n_.lo));
        uint32_t* c = columns_.data();
        int i = 0;
        for (; i + kBlock <= bytes_; i += kBlock) {
            for (int j = i; j < i + kBlock; ++j) {
                c[j] += uint32_t{enter[j]} - leave[j];
            }
        }
        for (; i < bytes_; ++i) {
            c[i] += uint32_t{enter[i]} - leave[i];
        }
        ++y_;
    }

private:
    const PixelRows& src_;
    Neighbourhood n_;
    int y_, bytes_;
    std::vector<uint32_t> columns_, padded_, sums_;
};

// A new picture whose every byte is `finish(sum of its neighbourhood, own value)`, the rows split
// among the threads; null when memory runs out.
template <class Finish> QImage BoxFiltered(const QImage& image, int size, Threads threads, Finish finish) {
    QImage out = NewPixels(image.width(), image.height());
    if (out.isNull()) {
        return out;
    }
    const PixelRows src(image);
    const PixelRowsOut dst(out);
    const Neighbourhood n(size);
    const int bytes = image.width() * 4;
    ForEachBand(threads, image.height(), int64_t{image.width()} * 2, [&](int first, int end) {
        BoxSums box(src, n, first);
        for (int y = first; y < end; ++y) {
            if (y > first) {
                box.Next();
            }
            const uint32_t* sums = box.Sums();
            const auto* own = reinterpret_cast<const uint8_t*>(src.Row(y));
            auto* row = reinterpret_cast<uint8_t*>(dst.Row(y));
            for (int i = 0; i < bytes; ++i) {
                row[i] = finish(sums[i], own[i]);
            }
            for (int x = 0; x < image.width(); ++x) {
                dst.Row(y)[x] |= 0xFF000000u;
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
    const uint32_t half = area / 2;
    auto mean = [=](uint32_t sum, uint8_t) {
        return static_cast<uint8_t>(((sum + half) * reciprocal) >> 32);
    };
    return Replace(picture, BoxFiltered(picture.pixels(), size, threads, mean)) ? kImagingOk
                                                                                : kImagingOutOfMemory;
}

ImagingError Sharpen(Picture& picture, int change, Threads threads) {
    if (const ImagingError error = CheckOperation(picture, InRange(change, -1000, 1000))) {
        return error;
    }
    // Unsharp masking against the 3 x 3 mean; a negative amount blends towards the mean instead.
    // The change of a channel depends only on nine times its value less the 3 x 3 sum, so it is
    // looked up in a table of every such difference.
    const int amount = change > 0 ? change * 2 : change; // thousandths
    constexpr int kMost = 9 * 255;
    std::vector<int16_t> step(2 * kMost + 1);
    for (int d = -kMost; d <= kMost; ++d) {
        step[d + kMost] = static_cast<int16_t>(std::lround(amount * static_cast<double>(d) / 9000.0));
    }
    const int16_t* table = step.data() + kMost;
    auto sharpen = [table](uint32_t sum, uint8_t v) {
        return ClampByte(v + table[9 * v - static_cast<int>(sum)]);
    };
    return Replace(picture, BoxFiltered(picture.pixels(), 3, threads, sharpen)) ? kImagingOk
                                                                                : kImagingOutOfMemory;
}

ImagingError EdgeFilter(Picture& picture, int kind, Threads threads) {
    if (picture.IsNull()) {
        return kImagingNoBitmap;
    }
    if (kind != kEdgeLaplacian) {
        return kImagingBadParameter;
    }
    // Eight times the pixel less its eight neighbours, as a magnitude: flat areas become black.
    auto edge = [](uint32_t sum, uint8_t v) { return ClampByte(std::abs(9 * v - static_cast<int>(sum))); };
    return Replace(picture, BoxFiltered(picture.pixels(), 3, threads, edge)) ? kImagingOk
                                                                             : kImagingOutOfMemory;
}

} // namespace platform
