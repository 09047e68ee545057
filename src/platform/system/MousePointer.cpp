#include "platform/system/MousePointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace platform {

namespace {

// The pointer state is the application object's: its override cursor, which nothing but this
// file sets. Without a GUI application there is no pointer to show.
bool HasPointer() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace

void SetScreenPointer(PointerShape shape) {
    if (shape == ScreenPointer() || !HasPointer()) {
        return;
    }
    if (shape == PointerShape::Hourglass) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

PointerShape ScreenPointer() {
    return HasPointer() && QGuiApplication::overrideCursor() ? PointerShape::Hourglass
                                                             : PointerShape::Default;
}

} // namespace platform
