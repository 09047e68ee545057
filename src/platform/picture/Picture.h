#pragma once

#include "platform/picture/ImagingError.h"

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
    // Pixels of another size or turn in place of the old ones; the depth and palette stay.
    void ReplacePixels(QImage pixels);
    void SetBits(int bits) { bits_ = bits; }
    void SetPalette(QVector<QRgb> palette) { palette_ = std::move(palette); }
    void Clear();

    // A picture of 8 bits or fewer whose palette holds only greys.
    bool IsGray() const;

    // The same pixels, depth and palette (pictures sharing their pixels compare at once).
    friend bool operator==(const Picture&, const Picture&) = default;

    // A new black picture; returns kImagingOk or the imaging error (nothing changes on failure).
    ImagingError CreateBlank(int width, int height, int bits);

    // Every pixel takes the colour. A palette picture that cannot hold it becomes 24-bit.
    ImagingError Fill(QRgb colour);

    // After an operation that made colours the palette may not hold: a grey picture whose new
    // colours are grey becomes an 8-bit grey picture, any other palette picture a 24-bit one.
    void KeepDepthHonest(bool newColoursGray);
    // The same after one colour was added: nothing when the palette already holds it.
    void NoteColourAdded(QRgb colour);

private:
    QImage pixels_;
    int bits_ = 0;
    QVector<QRgb> palette_;
};

// 0 when a picture of this size may be made, else the imaging error code; no operation allocates
// more than 64 Mi pixels.
ImagingError ValidatePictureSize(long long width, long long height);

// The 256 greys of an 8-bit grey picture.
QVector<QRgb> GrayPalette(int entries = 256);

inline bool IsGrayRgb(QRgb c) {
    return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c);
}

} // namespace platform
