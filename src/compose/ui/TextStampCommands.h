#pragma once

namespace frame {
class PelmoraSession;
}

namespace compose {

// The main window's command that opens the text-stamp window.
void ShowTextStamps(frame::PelmoraSession& session);
// Writes the text stamps into the composition window's canvas picture itself (the export of
// the portrait as an image); nothing while there is no composition window.
void BurnStampsIntoCanvas(frame::PelmoraSession& session);

} // namespace compose
