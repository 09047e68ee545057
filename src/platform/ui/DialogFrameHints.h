#pragma once

class QWidget;

namespace platform {

// Whether a dialog's title bar offers to close it.
enum class CloseBox { Shown, Hidden };

// Asks the window manager, at every showing, to frame a fixed-size window as a dialog: a title
// bar without buttons to minimise or maximise it, no resizing, and a close box only where
// wanted. Does nothing where the windowing system has no such hints.
void KeepDialogFrame(QWidget& window, CloseBox closeBox);

} // namespace platform
