#pragma once

namespace frame {
class MainForm;
}

namespace imaging {

// Connects the image commands of the Color and Edit menus of this main window (once per window);
// each acts on the picture of the active image window.
void ConnectImageCommands(frame::MainForm& main);

} // namespace imaging
