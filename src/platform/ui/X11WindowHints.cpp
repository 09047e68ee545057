/*
 * Lets a caller write window manager hints at every showing of a top-level window. An event filter
 * that the window owns catches the Show event and runs the caller's function either inside that
 * event or from the event queue afterwards, then flushes the connection. The other functions ask
 * the server for atoms and properties and wait for each reply; a request that fails ends as an
 * empty value or XCB_ATOM_NONE.
 */
#include "platform/ui/X11WindowHints.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <cstring>

namespace platform {

namespace {

xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    return x11->connection();
}

// The value of a window's property, or nothing when it has none of that type.
QByteArray Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name, xcb_atom_t type) {
    // The length counts 32-bit units, so at most 64 x 4 = 256 bytes are read and a longer value
    // comes back cut.
    constexpr uint32_t kLongs = 64;
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, name, type, 0, kLongs);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    QByteArray value;
    // A missing property answers with type none, and one of another type with its real type and no
    // bytes, so both leave the value empty.
    if (reply && reply->type == type) {
        value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply));
    }
    // The reply is the caller's to free, and the bytes point into it, so they are copied out
    // first. Freeing null does nothing.
    free(reply);
    return value;
}

class HintOnShow : public QObject {
public:
    HintOnShow(QWidget& window, HintTime when, std::function<void(xcb_connection_t*, QWidget&)> write)
        : QObject(&window), when_(when), write_(std::move(write)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) {
            return false;
        }
        QPointer<QWidget> window = static_cast<QWidget*>(watched);
        if (when_ == HintTime::BeforeMapping) {
            Write(window);
        } else {
            // Queued, so the hint is written after the current show has run its course. With the
            // filter as context, the call is dropped if the filter is destroyed first; the window
            // may also have been hidden again by then, hence the visibility test.
            QMetaObject::invokeMethod(
                this,
                [this, window] {
                    if (window && window->isVisible()) {
                        Write(window);
                    }
                },
                Qt::QueuedConnection);
        }
        // False passes the event on, so the window still handles its own showing.
        return false;
    }

private:
    void Write(QWidget* window) const {
        xcb_connection_t* connection = X11Connection();
        if (connection && window && window->isWindow()) {
            write_(connection, *window);
            // xcb buffers requests; without the flush a hint could stay in the client while the
            // window is mapped.
            xcb_flush(connection);
        }
    }

    HintTime when_;
    std::function<void(xcb_connection_t*, QWidget&)> write_;
};

} // namespace

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
    // The 0 lets the server create a name it does not know yet, so XCB_ATOM_NONE means a failed
    // request, not an unknown name.
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(reply);
    return atom;
}

QByteArray WindowManagerName(xcb_connection_t* connection) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen) {
        return {};
    }
    // The manager names itself on the window it announces on the root window.
    const QByteArray check = Property(connection, screen->root,
                                      InternAtom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    // Exactly one window id is expected; a missing property gives 0 bytes and ends here too.
    if (check.size() != sizeof(xcb_window_t)) {
        return {};
    }
    xcb_window_t manager = 0;
    memcpy(&manager, check.constData(), sizeof manager);
    return Property(connection, manager, InternAtom(connection, "_NET_WM_NAME"),
                    InternAtom(connection, "UTF8_STRING"));
}

void WriteOnEveryShow(QWidget& window, HintTime when,
                      std::function<void(xcb_connection_t* connection, QWidget& window)> write) {
    // The filter is a child of the window and is deleted with it. A second call adds another
    // filter, so both functions then run at each showing.
    window.installEventFilter(new HintOnShow(window, when, std::move(write)));
}

} // namespace platform
