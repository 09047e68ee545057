#pragma once

namespace frame {
class PelmoraSession;
}

namespace compose {

// Installs the main window's commands that open the face-adjustment window, the
// figure-position window and the options dialog.
void InstallToolWindowCommands(frame::PelmoraSession& session);

} // namespace compose
