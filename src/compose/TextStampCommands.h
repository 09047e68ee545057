#pragma once

namespace compose {

// Installs the main window's command that opens the text-stamp window.
void InstallTextStampCommands();

} // namespace compose
