#pragma once

#include <QString>

class QWidget;

namespace platform {

// The width, in pixels, that a window needs for the whole of its title in a window manager's
// title bar, beside the window icon and buttons the common themes draw there.
int TitleBarWidth(const QString& title);

// Makes the window's layout at least as wide as its present title needs. Call it once the
// layout is complete; a window without a layout is left as it is.
void MakeRoomForTitle(QWidget& window);

} // namespace platform
