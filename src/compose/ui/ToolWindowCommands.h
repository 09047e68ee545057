#pragma once

namespace frame {
class PelmoraSession;
}

namespace compose {

// The main window's commands that open the face-adjustment window, the figure-position
// window and the options dialog: each loads its window unless it is loaded and shows it.
void ShowFaceAdjustment(frame::PelmoraSession& session);
void ShowFigurePosition(frame::PelmoraSession& session);
void ShowOptions(frame::PelmoraSession& session);

} // namespace compose
