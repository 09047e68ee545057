#include "platform/ui/FramePlace.h"

#include <QWidget>
#include <QWindow>

namespace platform {

// Before its native window exists a window's position includes the frame; after, only the
// native window can still be told so.
void PlaceFrameAt(QWidget& window, const QPoint& topLeft) {
    if (QWindow* native = window.windowHandle()) {
        native->setFramePosition(topLeft);
    } else {
        window.move(topLeft);
    }
}

} // namespace platform
