#pragma once

class QWidget;

namespace platform {

// Keeps a top-level window out of the taskbar and the pager each time it is shown: the
// tool windows and dialogs belong to the main window's entry. Does nothing where the
// windowing system has no such hint (the offscreen platform of the tests).
void KeepOutOfTaskbar(QWidget& window);

} // namespace platform
