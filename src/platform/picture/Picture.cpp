#include "platform/picture/Picture.h"

namespace platform {

Picture::Picture(QImage pixels, int bits) { SetPixels(std::move(pixels), bits); }

void Picture::SetPixels(QImage pixels, int bits) {
    pixels_ = pixels.format() == QImage::Format_RGB32 ? std::move(pixels)
                                                      : pixels.convertToFormat(QImage::Format_RGB32);
    bits_ = pixels_.isNull() ? 0 : bits;
    palette_.clear();
}

void Picture::Clear() {
    pixels_ = QImage();
    bits_ = 0;
    palette_.clear();
}

} // namespace platform
