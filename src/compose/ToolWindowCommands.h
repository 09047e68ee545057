#pragma once

namespace compose {

// Installs the main window's commands that open the face-adjustment window, the
// figure-position window and the options dialog.
void InstallToolWindowCommands();

} // namespace compose
