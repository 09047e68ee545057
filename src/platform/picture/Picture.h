#pragma once

#include <QImage>
#include <QVector>

namespace platform {

// A picture as the imaging layer holds it: the pixels, always stored as 32-bit
// QImage::Format_RGB32 so every operation works on one layout, plus the logical bit depth
// (1, 4, 8, 16, 24 or 32) that the picture has in its file and that saving and
// `BitmapBits` report. Pictures of 8 bits or fewer may carry their palette.
class Picture {
public:
    Picture() = default;
    Picture(QImage pixels, int bits);

    bool IsNull() const { return pixels_.isNull(); }
    int Width() const { return pixels_.width(); }
    int Height() const { return pixels_.height(); }
    int Bits() const { return bits_; }

    const QImage& pixels() const { return pixels_; }
    QImage& pixels() { return pixels_; }
    const QVector<QRgb>& palette() const { return palette_; }

    void SetPixels(QImage pixels, int bits);
    void SetBits(int bits) { bits_ = bits; }
    void SetPalette(QVector<QRgb> palette) { palette_ = std::move(palette); }
    void Clear();

private:
    QImage pixels_;
    int bits_ = 0;
    QVector<QRgb> palette_;
};

} // namespace platform
