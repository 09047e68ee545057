#include "platform/ui/TaskbarHint.h"

#include "platform/ui/X11WindowHints.h"

#include <QWidget>

namespace platform {

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(reply);
    return atom;
}

} // namespace

// The window manager reads the initial state of a window when it is mapped, so the hint is
// written just before every showing (a hidden window's state is dropped by the manager).
void KeepOutOfTaskbar(QWidget& window) {
    WriteOnEveryShow(window, HintTime::BeforeMapping, [](xcb_connection_t* connection, QWidget& shown) {
        const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
        const xcb_atom_t hints[] = {Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                    Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(shown.winId()), state,
                            XCB_ATOM_ATOM, 32, 2, hints);
    });
}

} // namespace platform
