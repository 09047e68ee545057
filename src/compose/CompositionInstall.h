#pragma once

namespace frame {
class PelmoraSession;
}

namespace compose {

// Installs the composition window behind the start-up's composition hooks: loading it under
// the main window, loading its part pictures, showing it, composing and placing it.
void InstallCompositionHooks(frame::PelmoraSession& session);

} // namespace compose
