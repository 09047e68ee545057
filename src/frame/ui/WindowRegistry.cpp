/*
 * Holds the windows as guarded pointers that Qt sets to null when a window is destroyed, so
 * readers skip null entries and the next Register drops them.
 */
#include "frame/ui/WindowRegistry.h"

namespace frame {

void WindowRegistry::Register(QWidget* window) {
    windows_.removeIf([](const QPointer<QWidget>& entry) { return entry.isNull(); });
    // A window registered again keeps its first place in the order.
    if (!windows_.contains(window)) {
        windows_.append(window);
    }
}

QWidget* WindowRegistry::Find(const QString& formName) const {
    for (const QPointer<QWidget>& window : windows_) {
        if (window && window->objectName().compare(formName, Qt::CaseInsensitive) == 0) {
            return window;
        }
    }
    return nullptr;
}

QList<QWidget*> WindowRegistry::LoadOrder() const {
    QList<QWidget*> live;
    for (const QPointer<QWidget>& window : windows_) {
        if (window) {
            live.append(window);
        }
    }
    return live;
}

bool WindowRegistry::Unload(QWidget* window) {
    // close() returns false when the window ignores its close event; it then stays listed and
    // alive.
    if (!window->close()) {
        return false;
    }
    windows_.removeAll(window);
    window->deleteLater();
    return true;
}

void WindowRegistry::UnloadNamed(const QString& formName) {
    if (QWidget* window = Find(formName)) {
        Unload(window);
    }
}

} // namespace frame
