#pragma once

#include "platform/system/Rounding.h"

#include <QRect>

namespace platform {

// Window geometry is kept in twips at a fixed 15 per pixel, so it is the same on every screen.
inline constexpr int kTwipsPerPixel = 15;

inline constexpr int PixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}
inline int TwipsToPixels(double twips) {
    return static_cast<int>(RoundHalfEven(twips / kTwipsPerPixel));
}

// A place given in twips (left, top, width, height) as a widget geometry in pixels: every window
// places its controls through this.
inline QRect TwipsRect(int left, int top, int width, int height) {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}
inline QRect TwipsRect(const QRect& twips) {
    return TwipsRect(twips.x(), twips.y(), twips.width(), twips.height());
}

} // namespace platform
