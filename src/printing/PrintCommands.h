#pragma once

namespace frame {
class PelmoraSession;
}

namespace printing {

// Connects the main window's print commands to the print window and the layout editor.
void InstallPrintCommands(frame::PelmoraSession& session);

} // namespace printing
