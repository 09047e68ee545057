#include "platform/ui/OwnerWindowHint.h"

#include "platform/ui/X11Connection.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace platform {

namespace {

// Qt names an owner to the window manager only for dialogs and tool windows, and clears the
// name of any other window as it maps it, so the owner is written once each showing is done;
// the manager follows the change.
class OwnerOnShow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            QPointer<QWidget> window = static_cast<QWidget*>(watched);
            QMetaObject::invokeMethod(
                this,
                [window] {
                    if (window && window->isVisible()) {
                        WriteOwner(*window);
                    }
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    static void WriteOwner(QWidget& window) {
        xcb_connection_t* connection = X11Connection();
        QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
        if (!connection || !window.isWindow() || !owner) {
            return;
        }
        const auto ownerId = static_cast<xcb_window_t>(owner->winId());
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                            XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
        xcb_flush(connection);
    }
};

} // namespace

void KeepAboveOwner(QWidget& window) {
    window.installEventFilter(new OwnerOnShow(&window));
}

} // namespace platform
