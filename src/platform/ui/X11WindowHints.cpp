#include "platform/ui/X11WindowHints.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

namespace platform {

namespace {

xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    return x11->connection();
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
            QMetaObject::invokeMethod(
                this,
                [this, window] {
                    if (window && window->isVisible()) {
                        Write(window);
                    }
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    void Write(QWidget* window) const {
        xcb_connection_t* connection = X11Connection();
        if (connection && window && window->isWindow()) {
            write_(connection, *window);
            xcb_flush(connection);
        }
    }

    HintTime when_;
    std::function<void(xcb_connection_t*, QWidget&)> write_;
};

} // namespace

void WriteOnEveryShow(QWidget& window, HintTime when,
                      std::function<void(xcb_connection_t* connection, QWidget& window)> write) {
    window.installEventFilter(new HintOnShow(window, when, std::move(write)));
}

} // namespace platform
