#include "platform/ui/DialogFrameHints.h"

#include "platform/ui/X11WindowHints.h"

#include <QWidget>

namespace platform {

namespace {

// The Motif hints, which KWin, Mutter and Xfwm follow for the buttons of a title bar.
constexpr uint32_t kMwmHintsFunctions = 1, kMwmHintsDecorations = 2;
constexpr uint32_t kMwmFuncMove = 4, kMwmFuncClose = 32;
constexpr uint32_t kMwmDecorBorder = 2, kMwmDecorTitle = 8, kMwmDecorMenu = 16;

void WriteMotifHints(xcb_connection_t* connection, xcb_window_t window, CloseBox closeBox) {
    const bool close = closeBox == CloseBox::Shown;
    const uint32_t hints[5] = {kMwmHintsFunctions | kMwmHintsDecorations,
                               kMwmFuncMove | (close ? kMwmFuncClose : 0),
                               kMwmDecorBorder | kMwmDecorTitle | (close ? kMwmDecorMenu : 0), 0, 0};
    const xcb_atom_t name = InternAtom(connection, "_MOTIF_WM_HINTS");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, name, name, 32, 5, hints);
}

// Openbox gives every dialog and tool window buttons to minimise and maximise it whatever its
// Motif hints say, and leaves them off only windows of the types it treats as parts of another
// window (torn-off menus and toolbars); there such a window is typed as a menu, which Openbox
// frames with its title and a close box and keeps above its owner and out of the taskbar.
// Elsewhere a tool window stays one.
void WriteWindowType(xcb_connection_t* connection, const QWidget& window) {
    const char* type = WindowManagerName(connection) == "Openbox" ? "_NET_WM_WINDOW_TYPE_MENU"
                       : window.windowType() == Qt::Tool          ? "_NET_WM_WINDOW_TYPE_UTILITY"
                                                                  : "_NET_WM_WINDOW_TYPE_DIALOG";
    const xcb_atom_t value = InternAtom(connection, type);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                        InternAtom(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &value);
}

} // namespace

// The manager reads both hints as it maps the window, so they are written just before every
// showing; Qt writes its own only when the window is created or its flags change.
void KeepDialogFrame(QWidget& window, CloseBox closeBox) {
    WriteOnEveryShow(window, HintTime::BeforeMapping,
                     [closeBox](xcb_connection_t* connection, QWidget& shown) {
                         WriteWindowType(connection, shown);
                         WriteMotifHints(connection, static_cast<xcb_window_t>(shown.winId()), closeBox);
                     });
}

} // namespace platform
