#pragma once

#include <QRgb>

namespace platform {

// Colours of the desktop's scheme that a fill may name instead of a fixed RGB value.
enum class SystemColor {
    WindowBackground, // the client area of ordinary windows
    ButtonFace,
    WindowText,
};

// The RGB value of a scheme colour as the running application's palette gives it.
QRgb SystemColorRgb(SystemColor color);

} // namespace platform
