#pragma once

#include "platform/system/Rounding.h"

namespace platform {

// Window geometry is kept in twips at a fixed 15 per pixel, so it is the same on every screen.
inline constexpr int kTwipsPerPixel = 15;

inline constexpr int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }
inline int TwipsToPixels(double twips) { return static_cast<int>(RoundHalfEven(twips / kTwipsPerPixel)); }

} // namespace platform
