#pragma once

namespace printing {

// Connects the main window's print commands to the print window and the layout editor.
void InstallPrintCommands();

} // namespace printing
