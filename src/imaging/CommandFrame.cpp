/*
 * Gives the image commands their common steps. BeginImageCommand finds the active window and runs
 * PicSave, RunOnPicture applies the operation, and FinishImageCommand repaints and enables the
 * undo item. A command calls them in that order and stops when the first returns null.
 */
#include "imaging/CommandFrame.h"

#include "frame/DecodeError.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/PelmoraSession.h"
#include "imaging/Viewer.h"
#include "platform/system/DialogService.h"
#include "platform/ui/ImageControl.h"

#include <QAction>

namespace imaging {

Viewer* BeginImageCommand(frame::PelmoraSession& session) {
    Viewer* viewer = ActiveViewer(session);
    if (viewer) {
        Viewer::PicSave(session);
    }
    return viewer;
}

void RunOnPicture(Viewer& viewer, const PictureOp& op) {
    const auto error = viewer.Lead_view->Modify(op);
    // The error is shown but not returned, so the caller goes on with its view and undo steps.
    if (error) {
        platform::Dialogs().Message(viewer.Main(),
                                    frame::ImagingErrorMessage(static_cast<int16_t>(error.code())), QString(),
                                    platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
    }
}

void FinishImageCommand(Viewer& viewer) {
    viewer.Lead_view->ForceRepaint();
    SetImageUndoEnabled(viewer, true);
}

void SetImageUndoEnabled(Viewer& viewer, bool enabled) {
    if (QAction* item = viewer.Main()->MenuItem(QStringLiteral("menuEUndo2"))) {
        item->setEnabled(enabled);
    }
}

void ConnectItem(frame::MainForm& main, const char* item,
                 const std::function<void(frame::PelmoraSession&)>& command) {
    if (QAction* action = main.MenuItem(QString::fromLatin1(item))) {
        frame::PelmoraSession& session = main.Session();
        // The main window is the connection's context, so the command is no longer called once
        // that window is destroyed. The session is held by reference and has to live as long.
        QObject::connect(action, &QAction::triggered, &main, [command, &session] { command(session); });
    }
}

} // namespace imaging
