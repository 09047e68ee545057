/*
 * Holds the steps the image commands share: take the undo copy, run an operation on the picture,
 * then repaint and enable undo. ConnectItem hangs a command on the main window's signal, where
 * each receiver compares the chosen name with its own.
 */
#include "imaging/ui/CommandFrame.h"

#include "frame/document/DecodeError.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/PelmoraSession.h"
#include "imaging/ui/Viewer.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ImageControl.h"

namespace imaging {

Viewer* BeginImageCommand(frame::PelmoraSession& session) {
    Viewer* viewer = ActiveViewer(session);
    if (viewer) {
        viewer->Document().TakeUndoCopy();
    }
    return viewer;
}

// An error is shown but not returned, so the caller goes on with its repaint and undo steps either
// way.
void RunOnPicture(Viewer& viewer, const PictureOp& op) {
    const auto error = viewer.Document().Apply(op);
    if (error) {
        platform::Dialogs().Message(viewer.Main(), frame::ImagingErrorMessage(error), QString(),
                                    platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
    }
}

void FinishImageCommand(Viewer& viewer) {
    viewer.Lead_view->ForceRepaint();
    SetImageUndoEnabled(viewer, true);
}

void SetImageUndoEnabled(Viewer& viewer, bool enabled) {
    viewer.Main()->EnableImageUndo(enabled);
}

void ConnectItem(frame::MainForm& main, const char* item,
                 const std::function<void(frame::PelmoraSession&)>& command) {
    // The handler copies the name and the command but refers to the session, which must therefore
    // outlive the connection. With `main` as context, the connection ends with that window.
    frame::PelmoraSession& session = main.Session();
    QObject::connect(&main, &frame::MainForm::imageCommandChosen, &main,
                     [name = QString::fromLatin1(item), command, &session](const QString& chosen) {
                         if (chosen == name) {
                             command(session);
                         }
                     });
}

} // namespace imaging
