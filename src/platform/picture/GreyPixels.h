#pragma once

#include "platform/picture/PixelMap.h"

#include <QImage>

namespace platform {

// Every pixel to the grey of its luminance (as `Luma` weighs it), or to the grey that `table` gives
// for that luminance; the rows split among the threads.
void MakeGrey(QImage& image, const ChannelTable* table, Threads threads);

} // namespace platform
