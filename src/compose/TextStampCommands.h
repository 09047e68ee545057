#pragma once

namespace frame {
class PelmoraSession;
}

namespace compose {

// Installs the main window's command that opens the text-stamp window.
void InstallTextStampCommands(frame::PelmoraSession& session);

} // namespace compose
