#pragma once

namespace frame {

class MainForm;

// Closes Pelmora as File > Exit does, for a request from outside (shutdown, logout, a
// service stop): the main window's close unloads every window with its autosave and save
// questions. Before the main window exists nothing needs saving and the program just ends.
// A modal dialog runs its own event loop inside a window that the close would destroy, so
// it is cancelled first and the close follows once it has returned. False when the user
// kept the program open.
bool CloseOnRequest(MainForm* mainForm);

} // namespace frame
