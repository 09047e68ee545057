#pragma once

#include "platform/picture/Picture.h"

#include <QImage>
#include <cstdint>

namespace platform {

// The picture's pixels as palette indices for a file of 1, 4 or 8 bits: a Format_Indexed8 image
// whose colour table (at most 2^bits entries) is the palette. The picture's own palette serves
// when it holds every pixel, then the picture's own colours when there are few enough (a grey
// picture at 8 bits gets the full grey ramp); only then are colours approximated, with dithering.
QImage IndexedForDepth(const Picture& picture, int bits);

// 16-bit pixels keep five bits of each channel.
uint16_t ToRgb555(QRgb colour);
QRgb FromRgb555(uint16_t value);

// The picture brought to another depth: at 8 bits or fewer with the palette it now uses, at 16
// bits with the colours a 16-bit pixel holds; 24 and 32 keep the pixels.
Picture PictureAtDepth(const Picture& picture, int bits);

// A picture made of palette indices and their palette, at the given depth.
Picture PictureFromIndexed(const QImage& indexed, int bits);

bool IsGreyImage(const QImage& rgb32);

// Luminance of a colour, 0..255; a grey gives its own level.
int GreyLevel(QRgb colour);

} // namespace platform
