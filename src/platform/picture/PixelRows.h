#pragma once

#include <QImage>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform {

// Reading the size x size neighbourhood of every pixel, the picture's edges repeated outwards. An
// even size reaches one pixel further back than forward.
struct Neighbourhood {
    int size, lo, hi; // offsets lo..hi around a pixel

    explicit Neighbourhood(int n) : size(n), lo(-(n / 2)), hi(-(n / 2) + n - 1) {}
};

// Rows of a picture that bands only read, without touching QImage's shared state from several threads.
class PixelRows {
public:
    explicit PixelRows(const QImage& image)
        : bits_(image.constBits()), stride_(image.bytesPerLine()), width_(image.width()),
          height_(image.height()) {}

    const uint32_t* Row(int y) const { return reinterpret_cast<const uint32_t*>(bits_ + y * stride_); }
    // Row y with rows above and below the picture taken from its top and bottom edges.
    const uint32_t* ClampedRow(int y) const { return Row(std::clamp(y, 0, height_ - 1)); }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Pixels lo..width-1+hi of row y into `out`, those left and right of the picture repeating its edges.
    void PaddedRow(int y, const Neighbourhood& n, uint32_t* out) const {
        const uint32_t* row = ClampedRow(y);
        std::fill_n(out, -n.lo, row[0]);
        std::copy_n(row, width_, out - n.lo);
        std::fill_n(out - n.lo + width_, n.hi, row[width_ - 1]);
    }

private:
    const uchar* bits_;
    qsizetype stride_;
    int width_, height_;
};

// Rows a band writes; the same care as above.
class PixelRowsOut {
public:
    explicit PixelRowsOut(QImage& image) : bits_(image.bits()), stride_(image.bytesPerLine()) {}
    uint32_t* Row(int y) const { return reinterpret_cast<uint32_t*>(bits_ + y * stride_); }

private:
    uchar* bits_;
    qsizetype stride_;
};

} // namespace platform
