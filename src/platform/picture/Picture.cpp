/*
 * Keeps pixels as 32-bit RGB whatever depth the picture claims; the depth and palette only
 * describe them. New pixels go through SetPixels, which converts them and drops the palette, so a
 * palette is set after it. Drawing then reports its colours, and the depth rises when the palette
 * no longer covers them.
 */
#include "platform/picture/Picture.h"

#include "platform/picture/ImagingError.h"
#include "platform/picture/PixelBuffers.h"

#include <algorithm>

namespace platform {

namespace {

bool IsValidBits(int bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

} // namespace

Picture::Picture(QImage pixels, int bits) {
    SetPixels(std::move(pixels), bits);
}

void Picture::SetPixels(QImage pixels, int bits) {
    pixels_ = pixels.format() == QImage::Format_RGB32 ? std::move(pixels)
                                                      : pixels.convertToFormat(QImage::Format_RGB32);
    bits_ = pixels_.isNull() ? 0 : bits;
    palette_.clear();
}

void Picture::ReplacePixels(QImage pixels) {
    // Taken out first because SetPixels clears the palette.
    QVector<QRgb> palette = std::move(palette_);
    SetPixels(std::move(pixels), bits_);
    palette_ = std::move(palette);
}

void Picture::Clear() {
    pixels_ = QImage();
    bits_ = 0;
    palette_.clear();
}

bool Picture::IsGray() const {
    // The test for an empty palette is needed because all_of is true of no entries.
    return !IsNull() && bits_ <= 8 && !palette_.isEmpty() &&
           std::all_of(palette_.begin(), palette_.end(), IsGrayRgb);
}

ImagingError Picture::CreateBlank(int width, int height, int bits) {
    if (const ImagingError error = ValidatePictureSize(width, height)) {
        return error;
    }
    if (!IsValidBits(bits)) {
        return kImagingBadBits;
    }
    QImage blank = NewPixels(width, height);
    if (blank.isNull()) {
        return kImagingOutOfMemory;
    }
    blank.fill(qRgb(0, 0, 0));
    SetPixels(std::move(blank), bits);
    if (bits <= 8) {
        palette_ = GrayPalette(1 << bits);
    }
    return kImagingOk;
}

ImagingError Picture::Fill(QRgb colour) {
    if (IsNull()) {
        return kImagingNoBitmap;
    }
    pixels_.fill(colour | 0xFF000000u);
    NoteColourAdded(colour);
    return kImagingOk;
}

void Picture::NoteColourAdded(QRgb colour) {
    // Alpha is forced to opaque to match the palette's entries, which qRgb makes opaque.
    if (bits_ <= 8 && !palette_.contains(colour | 0xFF000000u)) {
        KeepDepthHonest(IsGrayRgb(colour));
    }
}

void Picture::KeepDepthHonest(bool newColoursGray) {
    if (bits_ > 8) {
        return;
    }
    // A gray 4-bit picture given a new gray becomes 8-bit gray; given a red it becomes 24-bit
    // without a palette.
    if (IsGray() && newColoursGray) {
        bits_ = 8;
        palette_ = GrayPalette();
    } else {
        bits_ = 24;
        palette_.clear();
    }
}

ImagingError ValidatePictureSize(long long width, long long height) {
    // Each side is checked before the product, which then stays within 2^52 and cannot overflow.
    constexpr long long kMaxPixels = 1LL << 26;
    return width > 0 && height > 0 && width <= kMaxPixels && height <= kMaxPixels &&
                   width * height <= kMaxPixels
               ? kImagingOk
               : kImagingBadSize;
}

QVector<QRgb> GrayPalette(int entries) {
    QVector<QRgb> palette(entries);
    for (int i = 0; i < entries; ++i) {
        // Spreads the entries evenly from 0 to 255: of 16, entry 5 is 5 * 255 / 15 = 85. A single
        // entry is black, avoiding a division by zero.
        const int v = entries > 1 ? i * 255 / (entries - 1) : 0;
        palette[i] = qRgb(v, v, v);
    }
    return palette;
}

} // namespace platform
