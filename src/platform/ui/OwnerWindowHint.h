#pragma once

class QWidget;

namespace platform {

// Keeps a top-level window that has a parent (an image window of the main window) above that
// parent each time it is shown, as the window manager keeps a dialog above its owner: without
// it, raising the main window, as a message box over it does, buries the window under it. The
// window stays a normal one, with its own buttons to minimise and maximise it. Does nothing
// where the windowing system has no such hint.
void KeepAboveOwner(QWidget& window);

} // namespace platform
