#pragma once

namespace frame {

class MainForm;

// The loaded main window, or null (a test without one).
MainForm* LoadedMainForm();

} // namespace frame
