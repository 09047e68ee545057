#pragma once

namespace frame {
class PelmoraSession;
}

namespace compose {

// The main window's command that opens the text-stamp window.
void ShowTextStamps(frame::PelmoraSession& session);

} // namespace compose
