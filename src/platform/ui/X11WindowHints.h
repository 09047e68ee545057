#pragma once

#include <QByteArray>
#include <functional>
#include <xcb/xcb.h>

class QWidget;

namespace platform {

// When a hint is written for the window manager, which reads most of them as a window is mapped.
enum class HintTime {
    BeforeMapping, // just before each showing
    AfterShowing,  // once each showing is done, for hints Qt rewrites as it maps the window
};

// Calls `write` with the X server connection at every showing of the top-level `window`. Does
// nothing where the program does not run on X11 (the offscreen platform of the tests answers as
// an X11 application too, but without a connection).
void WriteOnEveryShow(QWidget& window, HintTime when,
                      std::function<void(xcb_connection_t* connection, QWidget& window)> write);

// The atom of that name on the server (XCB_ATOM_NONE when it cannot be had).
xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name);

// The name the running window manager gives itself ("Openbox", "KWin", ...); empty when none
// says.
QByteArray WindowManagerName(xcb_connection_t* connection);

} // namespace platform
