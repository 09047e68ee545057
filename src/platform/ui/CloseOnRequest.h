#pragma once

class QWidget;

namespace platform {

// Closes a program's main window as its user's Exit does, for a request from outside
// (shutdown, logout, a service stop), so its own closing questions, autosave and clean-up
// run. Without a main window (not shown yet, or gone) nothing needs saving and the event loop
// just ends. A modal dialog runs its own event loop inside a window that the close would
// destroy, so it is cancelled first and the close follows once it has returned. False when
// the user kept the program open.
bool CloseOnRequest(QWidget* mainWindow);

} // namespace platform
