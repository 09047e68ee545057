#pragma once

#include "imaging/ImageDocument.h"

#include <QString>
#include <functional>

namespace frame {
class MainForm;
class PelmoraSession;
} // namespace frame
namespace imaging {

class Viewer;

// The undo copy every changing command takes first, in the active image window's document;
// that window, or null when the active document window is no image window (the command then
// does nothing).
Viewer* BeginImageCommand(frame::PelmoraSession& session);
// Runs an operation on the picture of the window's document; an error of the imaging layer is
// reported.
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
