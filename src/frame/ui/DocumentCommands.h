#pragma once

namespace frame {

class PelmoraSession;

// Installs the open, save and format-conversion commands behind the main window's menus
// and file toolbar.
void InstallDocumentCommands(PelmoraSession& session);

} // namespace frame
