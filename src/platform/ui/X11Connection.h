#pragma once

#include <QGuiApplication>
#include <xcb/xcb.h>

namespace platform {

// The X server connection when the program runs on X11, or null (the offscreen platform of the
// tests answers as an X11 application too, but without a connection).
inline xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    return x11->connection();
}

} // namespace platform
