#include "platform/ui/TaskbarHint.h"

#include "platform/ui/X11WindowHints.h"

#include <QWidget>

namespace platform {

// The window manager reads the initial state of a window when it is mapped, so the hint is
// written just before every showing (a hidden window's state is dropped by the manager).
void KeepOutOfTaskbar(QWidget& window) {
    WriteOnEveryShow(window, HintTime::BeforeMapping, [](xcb_connection_t* connection, QWidget& shown) {
        const xcb_atom_t state = InternAtom(connection, "_NET_WM_STATE");
        const xcb_atom_t hints[] = {InternAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                    InternAtom(connection, "_NET_WM_STATE_SKIP_PAGER")};
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(shown.winId()), state,
                            XCB_ATOM_ATOM, 32, 2, hints);
    });
}

} // namespace platform
