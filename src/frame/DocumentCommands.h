#pragma once

namespace frame {

// Installs the open, save and format-conversion commands behind the main window's menus
// and file toolbar.
void InstallDocumentCommands();

} // namespace frame
