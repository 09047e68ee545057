#pragma once

namespace frame {
class PelmoraSession;
}

namespace imaging {

// Installs the image window and the save-options dialog behind the main program's open and
// save hooks. The image commands connect themselves to the main window's menus when the
// first image window loads.
void InstallImagingHooks(frame::PelmoraSession& session);

} // namespace imaging
