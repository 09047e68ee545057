#include "platform/ui/OwnerWindowHint.h"

#include "platform/ui/X11WindowHints.h"

#include <QWidget>

namespace platform {

// Qt names an owner to the window manager only for dialogs and tool windows, and clears the name
// of any other window as it maps it, so the owner is written once each showing is done; the
// manager follows the change.
void KeepAboveOwner(QWidget& window) {
    WriteOnEveryShow(window, HintTime::AfterShowing, [](xcb_connection_t* connection, QWidget& shown) {
        QWidget* owner = shown.parentWidget() ? shown.parentWidget()->window() : nullptr;
        if (!owner) {
            return;
        }
        const auto ownerId = static_cast<xcb_window_t>(owner->winId());
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(shown.winId()),
                            XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
    });
}

} // namespace platform
