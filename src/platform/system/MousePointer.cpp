#include "platform/system/MousePointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace platform {

namespace {

// The pointer state is the application object's override cursor, which nothing but this
// file sets, and the number of hourglass scopes alive, kept beside it as the pointer is one
// for the whole process. Without a GUI application there is no pointer to show.
int hourglassScopes = 0;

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

HourglassPointer::HourglassPointer() {
    ++hourglassScopes;
    SetScreenPointer(PointerShape::Hourglass);
}

HourglassPointer::~HourglassPointer() {
    if (--hourglassScopes == 0) {
        SetScreenPointer(PointerShape::Default);
    }
}

} // namespace platform
