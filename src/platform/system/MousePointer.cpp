#include "platform/system/MousePointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace platform {

namespace {
PointerShape g_shape = PointerShape::Default;
}

void SetScreenPointer(PointerShape shape) {
    if (shape == g_shape) {
        return;
    }
    g_shape = shape;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        return;
    }
    if (shape == PointerShape::Hourglass) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

PointerShape ScreenPointer() { return g_shape; }

} // namespace platform
