/*
 * Looks up a scheme colour in the application's palette, read anew on each call.
 */
#include "platform/picture/SystemColor.h"

#include <QGuiApplication>
#include <QPalette>

namespace platform {

QRgb SystemColorRgb(SystemColor color) {
    const QPalette palette = QGuiApplication::palette();
    switch (color) {
    case SystemColor::WindowBackground:
        return palette.color(QPalette::Active, QPalette::Base).rgb();
    case SystemColor::ButtonFace:
        return palette.color(QPalette::Active, QPalette::Button).rgb();
    case SystemColor::WindowText:
        return palette.color(QPalette::Active, QPalette::WindowText).rgb();
    }
    // Reached only by a value that is none of the enumerators; it yields white.
    return qRgb(255, 255, 255);
}

} // namespace platform
