#pragma once

#include "platform/picture/ImagingError.h"

#include <QString>
#include <functional>

namespace frame {
class MainForm;
class PelmoraSession;
} // namespace frame
namespace platform {
class Picture;
}

namespace imaging {

class Viewer;

// An operation of the imaging layer on a picture, returning 0 or an imaging error code.
using PictureOp = std::function<platform::ImagingError(platform::Picture&)>;

// The undo copy every changing command takes first; the active image window, or null when the
// active document window is no image window (the command then does nothing).
Viewer* BeginImageCommand(frame::PelmoraSession& session);
// Runs an operation on the window's shown picture; an error of the imaging layer is reported.
void RunOnPicture(Viewer& viewer, const PictureOp& op);
// The end of a command that changed the picture: repaint and the image-undo item enabled.
void FinishImageCommand(Viewer& viewer);
// The image-undo item "取り消し(&U)", one enabled state for all image windows.
void SetImageUndoEnabled(Viewer& viewer, bool enabled);

// Connects one image command of the main window's menus, by its item's name, to its command.
// Each command finds its image window in the main window's session.
void ConnectItem(frame::MainForm& main, const char* item,
                 const std::function<void(frame::PelmoraSession&)>& command);
// The geometry commands and the image undo of the Edit menu.
void ConnectGeometryCommands(frame::MainForm& main);

} // namespace imaging
