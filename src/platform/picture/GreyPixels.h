#pragma once

#include "platform/picture/PixelMap.h"

#include <QImage>

namespace platform {

// Every pixel to the grey of its luminance (as `Luma` weighs it), or to the grey that `table` gives
// for that luminance; the rows split among the threads.
void MakeGrey(QImage& image, const ChannelTable* table, Threads threads);

// The luminance of `count` pixels from `in`, one byte each, to `out`.
void Lumas(const uint32_t* in, uint8_t* out, int count);

// The luminance of every pixel of an RGB32 image, as a Grayscale8 image: the greys of `MakeGrey`.
QImage GreyLevels(const QImage& rgb32);

} // namespace platform
